/*
 * Runs steps in order, giving each the object that the one before it returned, and logs an
 * exception instead of passing it on.
 */
#include "framework/device/native_chain.h"

#include "framework/util/util.h"

namespace tollimo::Etcetera {

void RunNativeChain(NativeRef start, const std::vector<NativeStep>& steps,
                    const std::function<void(const NativeRef&)>& select) {
  try {
    std::vector<NativeRef> references{std::move(start)};
    for (const NativeStep& step : steps) {
      references.push_back(step(references.back()));
      // Only results are checked: the start may be null, as CurrentDevice ignores its argument.
      if (!references.back()) break;
    }
    if (references.back()) select(references.back());
  } catch (const std::exception& error) {
    Util::Log(std::string("[Etcetra] ExecuteNative ERROR: ") + error.what());
  }
}

// The device outlives every chain, so this reference owns nothing.
NativeRef CurrentDevice(const NativeRef&) { return NativeRef(NativeRef(), &platform::Device::Current()); }

}  // namespace tollimo::Etcetera
