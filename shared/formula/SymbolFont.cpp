/*
 * Turns a character code of the Symbol font into the Unicode character that shows the same sign.
 * Two tables hold the font's two code ranges, and SymbolFontChar picks the table by range and
 * indexes it by the distance from the range's first code. A null QChar stands for no character.
 */
#include "shared/formula/SymbolFont.h"

#include <array>

namespace {

// Codes 32 to 126 and 160 to 254 of the Symbol font; 0 for its one unassigned code (240).
constexpr std::array<char16_t, 95> LowerHalf = {
    u' ',    u'!',    u'∀',    u'#',    u'∃',    u'%',    u'&',    u'∋',    u'(',    u')',
    u'∗',    u'+',    u',',    u'−',    u'.',    u'/',    u'0',    u'1',    u'2',    u'3',
    u'4',    u'5',    u'6',    u'7',    u'8',    u'9',    u':',    u';',    u'<',    u'=',
    u'>',    u'?',    u'≅',    u'Α',    u'Β',    u'Χ',    u'Δ',    u'Ε',    u'Φ',    u'Γ',
    u'Η',    u'Ι',    u'ϑ',    u'Κ',    u'Λ',    u'Μ',    u'Ν',    u'Ο',    u'Π',    u'Θ',
    u'Ρ',    u'Σ',    u'Τ',    u'Υ',    u'ς',    u'Ω',    u'Ξ',    u'Ψ',    u'Ζ',    u'[',
    u'∴',    u']',    u'⊥',    u'_',    u'‾',    u'α',    u'β',    u'χ',    u'δ',    u'ε',
    u'φ',    u'γ',    u'η',    u'ι',    u'ϕ',    u'κ',    u'λ',    u'μ',    u'ν',    u'ο',
    u'π',    u'θ',    u'ρ',    u'σ',    u'τ',    u'υ',    u'ϖ',    u'ω',    u'ξ',    u'ψ',
    u'ζ',    u'{',    u'|',    u'}',    u'∼',
};

// The entry for code c sits at index c - 160, so 165 gives index 5, the infinity sign. Position is
// the only link to the code: std::array zero-fills a short list, so a dropped entry would still
// compile and shift those after it.
constexpr std::array<char16_t, 95> UpperHalf = {
    u'€',    u'ϒ',    u'′',    u'≤',    u'⁄',    u'∞',    u'ƒ',    u'♣',    u'♦',    u'♥',
    u'♠',    u'↔',    u'←',    u'↑',    u'→',    u'↓',    u'°',    u'±',    u'″',    u'≥',
    u'×',    u'∝',    u'∂',    u'•',    u'÷',    u'≠',    u'≡',    u'≈',    u'…',    u'⏐',
    u'⎯',    u'↵',    u'ℵ',    u'ℑ',    u'ℜ',    u'℘',    u'⊗',    u'⊕',    u'∅',    u'∩',
    u'∪',    u'⊃',    u'⊇',    u'⊄',    u'⊂',    u'⊆',    u'∈',    u'∉',    u'∠',    u'∇',
    u'®',    u'©',    u'™',    u'∏',    u'√',    u'⋅',    u'¬',    u'∧',    u'∨',    u'⇔',
    u'⇐',    u'⇑',    u'⇒',    u'⇓',    u'◊',    u'⟨',   u'®',    u'©',    u'™',    u'∑',
    u'⎛',    u'⎜',    u'⎝',    u'⎡',    u'⎢',    u'⎣',    u'⎧',    u'⎨',    u'⎩',    u'⎪',
    0,       u'⟩',   u'∫',    u'⌠',    u'⎮',    u'⌡',    u'⎞',    u'⎟',    u'⎠',    u'⎤',
    u'⎥',    u'⎦',    u'⎫',    u'⎬',    u'⎭',
};

}   // namespace

QChar SymbolFontChar(int code)
{
    if (code >= 32 && code <= 126)
        return QChar(LowerHalf[code - 32]);
    if (code >= 160 && code <= 254)
        return QChar(UpperHalf[code - 160]);
    // Codes below 32, from 127 to 159 and above 254 end here; code 240 gives the same null
    // character through its zero entry.
    return QChar();
}
