// Proves a freshly built prefix whole before it is taken: links every library the way the game does, through their
// pkg-config files, and uses each once under Node.js. Prints one line per library and exits non-zero if any of them
// does not work. tools/web/deps.sh builds and runs it; it needs no window, so SDL's video stays shut.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <vorbis/vorbisfile.h>
#include <webp/encode.h>
#include <zip.h>
#include <zlib.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/glm.hpp>
#include <lua.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int failures = 0;

void check(const char* library, bool ok, const std::string& detail = {}) {
  std::printf("%-10s %s%s%s\n", library, ok ? "ok" : "FAILED", detail.empty() ? "" : ": ", detail.c_str());
  if (!ok) ++failures;
}

// Lua compiled as C++ raises its errors as C++ exceptions: the frames it unwinds run their destructors.
int destructors_run = 0;
struct Guard {
  ~Guard() { ++destructors_run; }
};
int raise_inside(lua_State* lua) {
  Guard guard;
  return luaL_error(lua, "raised with a guard on the stack");
}

void check_lua() {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  lua_pushcfunction(lua, raise_inside);
  bool caught = lua_pcall(lua, 0, 0, 0) == LUA_ERRRUN;
  bool ran = luaL_dostring(lua, "return string.format('%d', 6 * 7)") == LUA_OK &&
             std::strcmp(lua_tostring(lua, -1), "42") == 0;
  check("lua", caught && destructors_run == 1 && ran, fmt::format("{} destructor(s) run", destructors_run));
  lua_close(lua);
}

// A picture drawn here goes out as PNG and WebP and comes back through SDL_image with the same pixels.
void check_images() {
  SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  auto* pixels = static_cast<Uint8*>(drawn->pixels);
  for (int i = 0; i < 8 * 4; ++i) {
    Uint8 pixel[4] = {static_cast<Uint8>(i * 8), 200, static_cast<Uint8>(255 - i * 8), 255};
    std::memcpy(pixels + i * 4, pixel, 4);
  }
  std::vector<Uint8> png(4096);
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  bool saved = IMG_SavePNG_RW(drawn, out, 0) == 0;
  png.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_Surface* read = saved ? IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1) : nullptr;
  SDL_Surface* same = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  check("png", same && std::memcmp(same->pixels, pixels, 8 * 4 * 4) == 0, IMG_GetError());

  uint8_t* webp = nullptr;
  size_t size = WebPEncodeLosslessRGBA(pixels, 8, 4, 8 * 4, &webp);
  SDL_Surface* decoded = size ? IMG_LoadWEBP_RW(SDL_RWFromConstMem(webp, static_cast<int>(size))) : nullptr;
  SDL_Surface* lossless = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  check("webp", lossless && std::memcmp(lossless->pixels, pixels, 8 * 4 * 4) == 0, fmt::format("{} bytes", size));
  WebPFree(webp);
  for (SDL_Surface* surface : {drawn, read, same, decoded, lossless}) SDL_FreeSurface(surface);
}

// The share of a rendered text's pixels that are more than half covered.
double inked(SDL_Surface* text) {
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
  long count = 0;
  for (int y = 0; y < pixels->h; ++y) {
    const Uint8* row = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) count += row[x * 4 + 3] > 127;
  }
  const double share = static_cast<double>(count) / (pixels->w * pixels->h);
  SDL_FreeSurface(pixels);
  return share;
}

void check_font(const char* path) {
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(path, 32) : nullptr;
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Tollimo", SDL_Color{90, 60, 40, 255}) : nullptr;
  check("ttf", text && text->w > 60 && text->h >= 32, text ? fmt::format("{}x{}", text->w, text->h) : TTF_GetError());
  // A glyph this large has more edge than freetype's rasteriser keeps cells for: it leaves each band by longjmp and
  // draws it again in halves, and the letter comes out as the small one does.
  TTF_Font* large = TTF_OpenFont(path, 960);
  SDL_Surface* small_o = font ? TTF_RenderUTF8_Blended(font, "O", SDL_Color{0, 0, 0, 255}) : nullptr;
  SDL_Surface* large_o = large ? TTF_RenderUTF8_Blended(large, "O", SDL_Color{0, 0, 0, 255}) : nullptr;
  const double small_share = small_o ? inked(small_o) : 0, large_share = large_o ? inked(large_o) : 0;
  check("freetype", small_share > 0.1 && std::abs(large_share - small_share) < 0.05,
        fmt::format("{:.3f} of a small O inked, {:.3f} of a large one", small_share, large_share));
  for (SDL_Surface* surface : {text, small_o, large_o}) SDL_FreeSurface(surface);
  if (large) TTF_CloseFont(large);
  if (font) TTF_CloseFont(font);
}

void check_vorbis(const char* path) {
  OggVorbis_File file;
  bool opened = ov_fopen(path, &file) == 0;
  long total = 0, got = 0;
  char buffer[4096];
  int section = 0;
  while (opened && (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) total += got;
  check("vorbis", opened && got == 0 && total > 0, fmt::format("{} bytes of sound", total));
  if (opened) ov_clear(&file);
}

// A zip written to memory with a compressed entry reads back the same.
void check_zip() {
  std::string text(3000, 'a');
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  zip_file_add(archive, "save.json", zip_source_buffer(archive, text.data(), text.size(), 0), 0);
  bool written = zip_close(archive) == 0;
  zip_int64_t compressed = 0;
  std::string back(text.size(), '\0');
  if (written && zip_source_open(memory) == 0) {
    zip_source_seek(memory, 0, SEEK_END);
    compressed = zip_source_tell(memory);
    zip_source_close(memory);
  }
  zip_t* reading = written ? zip_open_from_source(memory, ZIP_RDONLY, &error) : nullptr;
  zip_file_t* entry = reading ? zip_fopen(reading, "save.json", 0) : nullptr;
  bool read = entry && zip_fread(entry, back.data(), back.size()) == static_cast<zip_int64_t>(text.size());
  if (entry) zip_fclose(entry);
  if (reading) zip_discard(reading);
  check("libzip", read && back == text && compressed < 1000, fmt::format("{} bytes zipped", compressed));
}

void check_crypto() {
  unsigned char digest[32];
  unsigned int length = 0;
  EVP_Digest("abc", 3, digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  check("crypto", hex == "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", hex.substr(0, 16));
}

void check_zlib() {
  std::string text(1000, 'z');
  std::vector<Bytef> packed(compressBound(text.size()));
  uLongf packed_size = packed.size(), unpacked_size = text.size();
  std::string back(text.size(), '\0');
  bool ok = compress(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(text.data()), text.size()) == Z_OK &&
            uncompress(reinterpret_cast<Bytef*>(back.data()), &unpacked_size, packed.data(), packed_size) == Z_OK;
  check("zlib", ok && back == text && packed_size < 100, zlibVersion());
}

void check_headers() {
  auto json = nlohmann::json::parse(R"({"hunger": 0.5})");
  glm::vec2 v{3.0f, 4.0f};
  CLI::App app{"smoke"};
  std::string notification;
  app.add_option("--notification", notification);
  const char* argv[] = {"smoke", "--notification", "Kitchen||"};
  app.parse(3, argv);
  check("headers", json["hunger"] == 0.5 && glm::length(v) == 5.0f && notification == "Kitchen||");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: smoke FONT.ttf SOUND.ogg\n");
    return 2;
  }
  try {
    throw std::runtime_error(fmt::format("{}-{}", "fmt", 9));
  } catch (const std::exception& error) {
    check("fmt", std::string(error.what()) == "fmt-9", "and C++ exceptions");
  }
  SDL_version linked;
  SDL_GetVersion(&linked);
  check("sdl", SDL_Init(SDL_INIT_TIMER) == 0, fmt::format("{}.{}.{}", linked.major, linked.minor, linked.patch));
  check_lua();
  check_images();
  check_font(argv[1]);
  check_vorbis(argv[2]);
  check_zip();
  check_crypto();
  check_zlib();
  check_headers();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
