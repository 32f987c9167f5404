/*
 * Searches and conversions on the gateway's answers as plain text, with no shared state but a
 * table of reference names built on first use. GetValueTag cuts one element out, decodifica
 * resolves character references through referenced(), and the remaining functions tidy postal
 * codes and recognise and strip error texts. Input that does not fit gives empty or unchanged
 * text.
 */
#include "lookups/sefaz/RegistryText.h"

#include "platform/core/Formats.h"

#include <QHash>

#include <iterator>
#include <optional>

namespace registry {

namespace {

// The Latin-1 names of HTML, U+00A0 to U+00FF in order.
const char *const latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
// The loop in namedReferences() runs to 96 and takes the position as the character's offset, so a
// name lost or added would shift the ones after it.
static_assert(std::size(latin1Names) == 96);

const QHash<QString, char32_t> &namedReferences()
{
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> out{{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
        // Position 71 is "ccedil": 0xA0 + 71 = 0xE7.
        for (char32_t i = 0; i < 96; ++i)
            out.insert(QString::fromLatin1(latin1Names[i]), 0xA0 + i);
        return out;
    }();
    return names;
}

// The character a reference's name ("amp", "#231", "#xE7") stands for.
std::optional<char32_t> referenced(QStringView name)
{
    if (!name.startsWith(u'#')) {
        const auto found = namedReferences().constFind(name.toString());
        if (found == namedReferences().constEnd())
            return std::nullopt;
        return *found;
    }
    QStringView digits = name.mid(1);
    int base = 10;
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        digits = digits.mid(1);
        base = 16;
    }
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    // toUInt() would also take a sign or leading spaces, and isDigit() accepts digits of other
    // scripts, so each character is checked by hand.
    for (QChar c : digits) {
        const bool digit = c.isDigit() && c.unicode() < 128;
        const bool hex = base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
        if (!digit && !hex)
            return std::nullopt;
    }
    bool ok = false;
    const uint code = digits.toString().toUInt(&ok, base);
    // Zero, values past the last Unicode code point and lone surrogates are not characters; the
    // reference then stays as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return char32_t(code);
}

// Longest reference name looked for ("#x10FFFF", "Ntilde").
constexpr qsizetype maxNameLength = 10;

} // namespace

QString GetValueTag(const QString &sTag, const QString &sXML)
{
    const QString opening = QLatin1Char('<') + sTag + QLatin1Char('>');
    const QString closing = QStringLiteral("</") + sTag + QLatin1Char('>');
    const qsizetype open = sXML.indexOf(opening);
    const qsizetype close = sXML.indexOf(closing);
    if (open < 0 || close < 0)
        return QString();
    // For a cStat element holding 111 at the start of the text, the opening is 7 long, so start is
    // 7, the closing is at 10 and 3 characters are taken.
    const qsizetype start = open + opening.size();
    if (close < start)
        return QString();
    return sXML.mid(start, close - start);
}

bool FindString(const QString &sSubString, const QString &sString)
{
    return sString.contains(sSubString, Qt::CaseSensitive);
}

QString decodifica(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i++];
            continue;
        }
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i + 1);
        // Rules out "&;", a missing semicolon (-1) and one too far off to end a reference.
        if (semicolon > i + 1 && semicolon - i - 1 <= maxNameLength) {
            if (const std::optional<char32_t> c = referenced(QStringView(text).mid(i + 1, semicolon - i - 1))) {
                // The output is not scanned again, so "&amp;lt;" gives "&lt;" and not a less-than
                // sign.
                out += QString::fromUcs4(&*c, 1);
                i = semicolon + 1;
                continue;
            }
        }
        // Only the ampersand is copied, so a reference starting inside the failed name is still
        // found: "&x&amp;" gives "&x&".
        out += text[i++];
    }
    return out;
}

QString cepDigitos(const QString &cep)
{
    QString digits = core::digitsOnly(cep);
    // "1310-100" has seven digits and becomes "01310100"; more than eight stay as they are.
    if (!digits.isEmpty() && digits.size() < 8)
        digits = digits.rightJustified(8, QLatin1Char('0'));
    return digits;
}

bool respostaDeErro(const QString &answer)
{
    return FindString(QStringLiteral("EXCEPTION"), answer) || FindString(QStringLiteral("EspdManNFeException"), answer);
}

QString motivoDoErro(const QString &answer)
{
    QString reason = answer;
    // The longer marker goes first: removing "EXCEPTION" regardless of case would otherwise cut
    // off its end and leave "EspdManNFe".
    reason.remove(QStringLiteral("EspdManNFeException"), Qt::CaseInsensitive);
    reason.remove(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
    reason.remove(QLatin1Char('|'));
    reason.remove(QLatin1Char(';'));
    return reason;
}

} // namespace registry
