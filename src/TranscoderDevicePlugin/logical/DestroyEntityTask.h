#pragma once
// Destroys a removed entity on the notify loop once nobody else holds it.
// Thread rules: made on any thread (the entity is invalidated there and then); run and
// deleted by the notify loop, so the entity's destructor runs on the notify loop's thread.

#include <Corelib/RefCounted.h>
#include <Corelib/Task.h>

#include "Entity.h"

namespace TranscoderDevicePlugin {

class CDestroyEntityTask : public Corelib::CDelayTask {
 public:
  // Keeps the reference and invalidates the entity at once (its removal record is posted
  // now).
  explicit CDestroyEntityTask(Corelib::CScopedRefptr<CEntity> srEntity);
  // Drops the reference; the entity goes with it when that was the last one.
  ~CDestroyEntityTask() override;

  // Stops delaying once this task holds the only reference.
  void Run() override;

 private:
  Corelib::CScopedRefptr<CEntity> m_srEntity;
};

// Makes a CDestroyEntityTask for |srEntity| and hands it to the notify loop. When the loop
// refuses it (it has stopped) the task is deleted here; answers what the loop answered.
// The reference passed is the task's own, so the caller's copy may be a temporary.
bool PostDestroyEntity(Corelib::CScopedRefptr<CEntity> srEntity);

}  // namespace TranscoderDevicePlugin
