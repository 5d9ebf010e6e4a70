/*
 * KILN_Mutex forwards to its std::mutex; KILN_Guard locks in its constructor and unlocks exactly
 * once, in Release or the destructor.
 */
#include <Kiln/KilnMutex.h>

KILN_Mutex::KILN_Mutex() = default;
KILN_Mutex::~KILN_Mutex() = default;

KILN_Mutex::KILN_Mutex(const KILN_Mutex&) {}

KILN_Mutex& KILN_Mutex::operator=(const KILN_Mutex&) {
  // Each object keeps its own mutex; the lock state of |other| belongs to |other|.
  return *this;
}

void KILN_Mutex::Lock() { m_mutex.lock(); }

void KILN_Mutex::Unlock() { m_mutex.unlock(); }

bool KILN_Mutex::TryLock() { return m_mutex.try_lock(); }

KILN_Guard::KILN_Guard(KILN_Mutex* pMutex) : m_pMutex(pMutex) {
  if (m_pMutex != nullptr) {
    m_pMutex->Lock();
  }
}

KILN_Guard::~KILN_Guard() { Release(); }

void KILN_Guard::Release() {
  if (m_pMutex != nullptr) {
    m_pMutex->Unlock();
    // Clearing the pointer makes a later Release or the destructor do nothing, so the mutex is
    // unlocked only once.
    m_pMutex = nullptr;
  }
}

KILN_Guard& KILN_Guard::operator=(const KILN_Guard& other) {
  m_pMutex = other.m_pMutex;
  return *this;
}
