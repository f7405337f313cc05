#pragma once

#include <QColor>
#include <QList>

class QRandomGenerator;

// The colours of a plot's traces. Each is drawn at random (blue, green and
// red each the top 8 bits of a new 32-bit number, in that order), but only
// among colours that can be read on the plot's background and told from the
// colours already shown:
// - readable: the contrast ratio of WCAG 2.1 (relative luminances of the
//   sRGB colours, (L1 + 0.05) / (L2 + 0.05)) to the background is at least
//   kMinTraceContrast, the ratio asked of graphical objects;
// - apart: the CIE76 colour difference (Euclidean distance in CIELAB, D65)
//   to every colour shown is at least kMinTraceDistance. Near-identical
//   blues lie some 5 to 10 apart.
// When no colour drawn within kTraceColourAttempts stands that far from all
// shown (many traces), the readable one farthest from its nearest is taken.
inline constexpr double kMinTraceContrast = 3.0;
inline constexpr double kMinTraceDistance = 25.0;
inline constexpr int kTraceColourAttempts = 200;

double contrastRatio(const QColor &a, const QColor &b);
double colourDistance(const QColor &a, const QColor &b);

QColor pickTraceColour(QRandomGenerator &random, const QColor &background, const QList<QColor> &shown);
