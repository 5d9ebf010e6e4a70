#pragma once
// Letting go of a fleet's worth of rows, texts or results without a long GUI turn: the last
// reference is dropped on a worker of Qt's global pool. Thread rules: any thread; the caller
// keeps no other reference (or the freeing happens where that one is dropped).

#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <utility>

namespace TranscoderDevicePlugin {

template <class T>
void FreeOffGui(std::shared_ptr<T>&& spHeld) {
  if (spHeld) {
    QtConcurrent::run([spHeld = std::move(spHeld)]() mutable { spHeld.reset(); });
  }
}

// The same for a value: moved into a holder that a worker drops.
template <class T>
void FreeOffGui(T&& value) {
  FreeOffGui(std::make_shared<std::decay_t<T>>(std::forward<T>(value)));
}

}  // namespace TranscoderDevicePlugin
