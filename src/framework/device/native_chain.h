#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/device.h"

/// Calls into the operating system whose failure must end in a default answer, never in an error.
namespace tollimo::Etcetera {

using NativeRef = std::shared_ptr<platform::NativeObject>;
using NativeStep = std::function<NativeRef(const NativeRef&)>;

/// Walks the steps and hands the last object to `select`, unless one gives null or throws. Every object stays alive
/// until the chain has ended.
void RunNativeChain(NativeRef start, const std::vector<NativeStep>& steps,
                    const std::function<void(const NativeRef&)>& select);

/// What the selector makes of the chain's last object, or the result type's default.
template <class Selector>
auto ExecuteNative(NativeRef start, const std::vector<NativeStep>& steps, Selector selector) {
  std::decay_t<std::invoke_result_t<Selector&, const NativeRef&>> result{};
  RunNativeChain(std::move(start), steps, [&](const NativeRef& last) { result = selector(last); });
  return result;
}

/// The step that every chain of the game begins with.
NativeRef CurrentDevice(const NativeRef&);

/// The usual chain: one question to the device.
template <class Question>
auto AskDevice(Question question) {
  return ExecuteNative(nullptr, {CurrentDevice}, [&question](const NativeRef& device) {
    return std::invoke(question, static_cast<platform::Device&>(*device));
  });
}

}  // namespace tollimo::Etcetera
