#pragma once

#include <QColor>

// The colours every picture draws from. They follow the program's style sheet (beige pages,
// palegoldenrod buttons with darkkhaki borders, the golden hover colour) and add a deep olive ink
// and a hazel iris, so that logos, client pictures and icons read as one family.
namespace Palette {

inline QColor beige() { return QColor(0xF5, 0xF5, 0xDC); }
inline QColor paleGoldenrod() { return QColor(0xEE, 0xE8, 0xAA); }
inline QColor darkKhaki() { return QColor(0xBD, 0xB7, 0x6B); }
inline QColor hoverGold() { return QColor(0xFF, 0xE9, 0x7F); }

inline QColor ink() { return QColor(0x4A, 0x45, 0x26); }
inline QColor inkSoft() { return QColor(0x6E, 0x66, 0x3A); }
inline QColor bronze() { return QColor(0x8F, 0x7A, 0x3A); }
inline QColor gold() { return QColor(0xD9, 0xB4, 0x4A); }

inline QColor irisAmber() { return QColor(0xC2, 0x8F, 0x34); }
inline QColor irisHoney() { return QColor(0xCF, 0xB0, 0x58); }
inline QColor irisOlive() { return QColor(0x8C, 0x96, 0x58); }
inline QColor irisSage() { return QColor(0x5B, 0x78, 0x5C); }
inline QColor irisDeep() { return QColor(0x34, 0x48, 0x3C); }
inline QColor pupil() { return QColor(0x16, 0x17, 0x12); }

inline QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace Palette
