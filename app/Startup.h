#pragma once

#include "Languages.h"

// Gearwarden's identity.
inline constexpr const char kApplicationName[] = "Gearwarden";
inline constexpr const char kApplicationVersion[] = "26.2";
inline constexpr const char kOrganizationName[] = "Velmora";
// The installed desktop entry (example.velmora.gearwarden.desktop), which a
// desktop matches the window to for its icon and name.
inline constexpr const char kDesktopFileName[] = "example.velmora.gearwarden";

// The start-up translators of the device program (framework, program),
// resolved from the stored "language" of the default settings scope.
TranslatorList loadTranslators();
