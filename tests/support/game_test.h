#pragma once

#include "app/application.h"
#include "framework/storage/local_storage.h"
#include "pilot/pilot.h"
#include "support/engine_test.h"

/// The base of a test that runs the whole game, and needs to see or set more than a playthrough can. Drive it with
/// the functions of pilot/pilot.h.
class GameTest : public EngineTest {
 protected:
  GameTest() {
    tollimo::Configure({});
    // The store outlives a test: read again from this test's own empty folder, it forgets what the last one kept.
    tollimo::LocalStorage::Instance().Initialize();
  }

  /// In the living room, past the first-run tutorial, with the greeting over.
  static void LaunchAtHome() {
    pilot::SkipFirstRun();
    pilot::Launch();
    pilot::Wait(4);
  }
};
