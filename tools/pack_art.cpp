// Packs the baked sprites that bake_art.py gave an atlas onto pages of 512 x 512 pixels, and writes where each one
// lies into the index.
//
//     tollimo-pack-art ART_DIR
//
// The display then draws a room's sprites from a few textures rather than from a hundred, which is what costs on a
// phone's browser. Sprites of one sheet are drawn together, so they are kept together. A page is in memory while any
// of its sprites is shown, so pages are small: on larger ones a room kept several times the pixels that it drew. The
// browser's build fetches the pages in packs, and gives each sprite the place of its pack in the index: sprites of two
// packs never share a page, which would come with the earlier pack.
// A sprite too large for a page stays alone. Each lies on a multiple of 8 pixels with 8 pixels of its
// own edge around it: halved three times for a small drawing, it still bleeds into no neighbour, and filtering at
// its rim finds its own colour.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/render/image.h"

namespace fs = std::filesystem;
using engine::Image;
using nlohmann::json;

namespace {

constexpr int kPageSide = 512, kBorder = 8, kLongestPacked = kPageSide - 2 * kBorder;

struct Piece {
  std::string name, sheet;
  Image image;
  int pack = 0, x = 0, y = 0, page = 0;
};

int RoundUp(int pixels) { return (pixels + kBorder - 1) / kBorder * kBorder; }

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write(const fs::path& file, const std::string& bytes) {
  const fs::path unfinished = file.string() + ".tmp";
  std::ofstream(unfinished, std::ios::binary) << bytes;
  fs::rename(unfinished, file);
}

/// Shelves, top to bottom, each as high as its first and tallest piece. Returns the pages' sizes.
std::vector<std::pair<int, int>> Lay(std::vector<Piece>& pieces) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return std::tie(a.pack, a.sheet, b.image.height, a.name) < std::tie(b.pack, b.sheet, a.image.height, b.name);
  });
  std::vector<std::pair<int, int>> pages{{0, 0}};
  int x = 0, y = 0, shelf = 0, pack = pieces.empty() ? 0 : pieces.front().pack;
  for (Piece& piece : pieces) {
    const int width = RoundUp(piece.image.width) + 2 * kBorder, height = RoundUp(piece.image.height) + 2 * kBorder;
    if (x + width > kPageSide) x = 0, y += shelf, shelf = 0;
    if (piece.pack != pack || y + height > kPageSide) x = 0, y = 0, shelf = 0, pages.emplace_back(0, 0);
    pack = piece.pack;
    piece.page = static_cast<int>(pages.size()) - 1;
    piece.x = x + kBorder;
    piece.y = y + kBorder;
    x += width;
    shelf = std::max(shelf, height);
    auto& [page_width, page_height] = pages.back();
    page_width = std::max(page_width, x);
    page_height = std::max(page_height, y + height);
  }
  return pages;
}

/// Repeats the piece's outermost pixels into the border around it.
void PasteWithBorder(Image& page, const Piece& piece) {
  const Image& image = piece.image;
  for (int row = -kBorder; row < image.height + kBorder; ++row) {
    const int from_row = std::clamp(row, 0, image.height - 1);
    for (int column = -kBorder; column < image.width + kBorder; ++column) {
      const int from_column = std::clamp(column, 0, image.width - 1);
      std::copy_n(image.At(from_column, from_row), 4, page.At(piece.x + column, piece.y + row));
    }
  }
}

void Pack(const fs::path& folder) {
  const fs::path index_file = folder / "index.json";
  json index = json::parse(Read(index_file));
  std::map<std::string, std::vector<Piece>> atlases;
  for (auto& [name, entry] : index.items()) {
    if (!entry.contains("atlas")) continue;
    auto image = Image::Decode(Read(folder / entry["file"].get<std::string>()));
    if (!image) throw std::runtime_error("cannot decode the picture of " + name);
    if (std::max(image->width, image->height) > kLongestPacked) {
      entry.erase("atlas");
      entry.erase("sheet");
      entry.erase("pack");
      continue;
    }
    // What filtering finds beside a clear pixel must be the colour of its neighbours, not black.
    if (!image->IsOpaque()) image->BleedEdges();
    atlases[entry["atlas"]].push_back({name, entry["sheet"], std::move(*image), entry.value("pack", 0)});
  }

  const fs::path pages_folder = folder / "pages";
  fs::remove_all(pages_folder);
  fs::create_directories(pages_folder);
  for (auto& [atlas, pieces] : atlases) {
    const auto sizes = Lay(pieces);
    for (int number = 0; number < static_cast<int>(sizes.size()); ++number) {
      Image page = Image::Blank(sizes[number].first, sizes[number].second);
      for (const Piece& piece : pieces) {
        if (piece.page == number) PasteWithBorder(page, piece);
      }
      const std::string file = "pages/" + atlas + "_" + std::to_string(number + 1) + ".png";
      const std::string png = page.EncodePng();
      if (png.empty()) throw std::runtime_error("cannot encode " + file);
      Write(folder / file, png);
      for (const Piece& piece : pieces) {
        if (piece.page != number) continue;
        json& entry = index[piece.name];
        entry["page"] = {{"file", file}, {"size", {page.width, page.height}}};
        entry["rect"] = {piece.x, piece.y, piece.image.width, piece.image.height};
        entry.erase("sheet");
        entry.erase("pack");
      }
    }
    std::cout << atlas << ": " << pieces.size() << " sprites on " << sizes.size() << " pages\n";
  }
  Write(index_file, index.dump());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return std::cerr << "usage: tollimo-pack-art ART_DIR\n", 2;
  try {
    Pack(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "tollimo-pack-art: " << error.what() << '\n';
    return 1;
  }
}
