/*
 * Copies one badge style onto the badge's background image and text, skipping whichever of the two
 * is not set.
 */
#include "services/TuvoCadeBtnTag.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TuvoCadeBtnTag::Initialize(const TagProperties& p_tagTypes) {
  if (m_ImageComponent) m_ImageComponent->color = p_tagTypes.BGColor;
  if (m_TextComponent) {
    m_TextComponent->text = p_tagTypes.Tag;
    m_TextComponent->color = p_tagTypes.TextColor;
  }
}
