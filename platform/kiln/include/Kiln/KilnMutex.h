#pragma once
// A plain non-recursive mutex and a scoped guard over it.
// Thread rules: a KILN_Mutex may be locked from any thread; a KILN_Guard belongs to the
// thread that made it.

#include <Kiln/KilnExport.h>

#include <mutex>

class KILN_EXPORT KILN_Mutex {
 public:
  KILN_Mutex();
  ~KILN_Mutex();
  // A copy is a fresh, unlocked mutex: lock state is never copied.
  KILN_Mutex(const KILN_Mutex& other);
  KILN_Mutex& operator=(const KILN_Mutex& other);

  void Lock();
  void Unlock();
  // true when the mutex was free and is now held by the caller.
  bool TryLock();

 private:
  std::mutex m_mutex;
};

class KILN_EXPORT KILN_Guard {
 public:
  // Stores |pMutex| and locks it (a null mutex is stored and nothing is locked).
  explicit KILN_Guard(KILN_Mutex* pMutex);
  // Unlocks the mutex if one is still held, then forgets it.
  ~KILN_Guard();
  // The destructor's work, earlier; a second call does nothing.
  void Release();
  // Copies the mutex pointer only: nothing is locked or unlocked. Both guards then unlock
  // the same mutex, so the caller must Release() all but one of them.
  KILN_Guard& operator=(const KILN_Guard& other);
  KILN_Guard(const KILN_Guard&) = delete;

 private:
  KILN_Mutex* m_pMutex;
};
