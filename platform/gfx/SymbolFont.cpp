#include "platform/gfx/SymbolFont.h"

#include <QHash>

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
    return QChar();
}

int MarkupSymbolCode(const QString& command)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("Delta"), 68},       {QStringLiteral("Downarrow"), 223}, {QStringLiteral("Gamma"), 71},
        {QStringLiteral("Lambda"), 76},      {QStringLiteral("LeftArrow"), 220}, {QStringLiteral("Leftrightarrow"), 219},
        {QStringLiteral("Omega"), 87},       {QStringLiteral("RightArrow"), 222}, {QStringLiteral("Phi"), 70},
        {QStringLiteral("Pi"), 80},          {QStringLiteral("Psi"), 89},        {QStringLiteral("Sigma"), 83},
        {QStringLiteral("Theta"), 81},       {QStringLiteral("Uparrow"), 221},   {QStringLiteral("Upsilon"), 161},
        {QStringLiteral("Xi"), 88},          {QStringLiteral("alpha"), 97},      {QStringLiteral("angle"), 208},
        {QStringLiteral("approx"), 187},     {QStringLiteral("beta"), 98},       {QStringLiteral("bullet"), 183},
        {QStringLiteral("cap"), 199},        {QStringLiteral("cdot"), 215},      {QStringLiteral("chi"), 99},
        {QStringLiteral("cong"), 64},        {QStringLiteral("delta"), 100},     {QStringLiteral("diamond"), 224},
        {QStringLiteral("div"), 184},        {QStringLiteral("downarrow"), 175}, {QStringLiteral("epsilon"), 101},
        {QStringLiteral("equiv"), 186},      {QStringLiteral("eta"), 104},       {QStringLiteral("gamma"), 103},
        {QStringLiteral("ge"), 179},         {QStringLiteral("gets"), 172},      {QStringLiteral("in"), 206},
        {QStringLiteral("infinity"), 165},   {QStringLiteral("iota"), 105},      {QStringLiteral("kappa"), 107},
        {QStringLiteral("lambda"), 108},     {QStringLiteral("le"), 163},        {QStringLiteral("mu"), 109},
        {QStringLiteral("ne"), 185},         {QStringLiteral("notin"), 207},     {QStringLiteral("nu"), 110},
        {QStringLiteral("omega"), 119},      {QStringLiteral("oplus"), 197},     {QStringLiteral("oslash"), 198},
        {QStringLiteral("otimes"), 196},     {QStringLiteral("partial"), 182},   {QStringLiteral("perp"), 94},
        {QStringLiteral("phi"), 102},        {QStringLiteral("pi"), 112},        {QStringLiteral("pm"), 177},
        {QStringLiteral("psi"), 121},        {QStringLiteral("rho"), 114},       {QStringLiteral("sigma"), 115},
        {QStringLiteral("sqrt"), 214},       {QStringLiteral("subset"), 204},    {QStringLiteral("subseteq"), 205},
        {QStringLiteral("supset"), 201},     {QStringLiteral("tau"), 116},       {QStringLiteral("theta"), 113},
        {QStringLiteral("times"), 180},      {QStringLiteral("to"), 174},        {QStringLiteral("uncup"), 200},
        {QStringLiteral("uparrow"), 173},    {QStringLiteral("upsilon"), 117},   {QStringLiteral("varepsilon"), 101},
        {QStringLiteral("varphi"), 106},     {QStringLiteral("varpi"), 118},     {QStringLiteral("varsigma"), 86},
        {QStringLiteral("vee"), 218},        {QStringLiteral("wedge"), 217},     {QStringLiteral("xi"), 120},
        {QStringLiteral("zeta"), 122},
    };
    return codes.value(command, 0);
}
