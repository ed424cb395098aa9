#include "foundation/SFXHandler.h"

#include "engine/core/Engine.h"
#include "foundation/ZAudioMgr.h"

void SFXHandler::PlaySFX() const {
  if (m_listAudio.empty()) return;
  // Every clip of the list is eligible, the last one included.
  int index = rv::Engine::Get().random().Range(0, static_cast<int>(m_listAudio.size()));
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_listAudio[static_cast<size_t>(index)]);
}
