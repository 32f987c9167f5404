#include "platform/net/TextMask.h"

#include <QByteArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace net {

namespace {

// Fewer digits than this would hide unrelated numbers of a text.
constexpr qsizetype minDocumentDigits = 5;
// Longer "documents" are not documents; the key that carries them still hides them.
constexpr qsizetype maxDocumentDigits = 64;
// Up to this many blanks, dots, dashes or slashes between two digits of one number.
constexpr qsizetype maxSeparatorRun = 3;
// Documents written with few digits are searched one by one; so few are there.
constexpr qsizetype maxLiterals = 64;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString digitsOf(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            out += c;
    }
    return out;
}

void insertLongestFirst(QStringList &list, const QString &value)
{
    if (value.isEmpty() || list.contains(value))
        return;
    const auto at = std::find_if(list.begin(), list.end(), [&](const QString &s) { return s.size() < value.size(); });
    list.insert(at, value);
}

// Every occurrence of the values, in any letter case, through the replacement.
template <class Replace>
QString replaceEach(const QString &text, const QStringList &values, Replace &&replacement)
{
    QString out = text;
    for (const QString &value : values) {
        qsizetype from = 0;
        for (qsizetype at; (at = out.indexOf(value, from, Qt::CaseInsensitive)) >= 0;) {
            const QString by = replacement(out.mid(at, value.size()));
            out.replace(at, value.size(), by);
            from = at + by.size();
        }
    }
    return out;
}

} // namespace

const QString TextMask::secretMark = QStringLiteral("****");

void TextMask::addSecret(const QString &secret)
{
    insertLongestFirst(m_secrets, secret);
}

void TextMask::addCredentials(const QString &user, const QString &password)
{
    addSecret(password);
    if (user.isEmpty() && password.isEmpty())
        return;
    const QByteArray plain = (user + QLatin1Char(':') + password).toUtf8();
    for (auto options : {QByteArray::Base64Encoding, QByteArray::Base64UrlEncoding}) {
        QString token = QString::fromLatin1(plain.toBase64(options));
        addSecret(token);
        while (token.endsWith(QLatin1Char('=')))
            token.chop(1);
        addSecret(token);
    }
}

void TextMask::addDocument(const QString &number)
{
    const QString trimmed = number.trimmed();
    const QString digits = digitsOf(trimmed);
    if (digits.size() >= minDocumentDigits && digits.size() <= maxDocumentDigits)
        m_digits[digits.size()].insert(digits);
    else if (trimmed.size() >= minDocumentDigits && trimmed.size() <= maxDocumentDigits
             && m_literals.size() < maxLiterals)
        insertLongestFirst(m_literals, trimmed);
}

void TextMask::add(const TextMask &other)
{
    for (const QString &s : other.m_secrets)
        addSecret(s);
    for (auto it = other.m_digits.cbegin(); it != other.m_digits.cend(); ++it)
        m_digits[it.key()].unite(it.value());
    for (const QString &l : other.m_literals) {
        if (m_literals.size() < maxLiterals)
            insertLongestFirst(m_literals, l);
    }
}

QString TextMask::apply(const QString &text) const
{
    if (text.isEmpty())
        return text;
    QString out = replaceEach(text, m_secrets, [](const QString &) { return secretMark; });
    out = hideDocuments(out);
    return replaceEach(out, m_literals, [](const QString &found) { return keepLastFour(found); });
}

QString TextMask::hideDocuments(const QString &text) const
{
    if (m_digits.isEmpty())
        return text;
    std::vector<std::pair<qsizetype, qsizetype>> hidden; // first and last character
    // A run: digits with at most a few separators between them.
    std::vector<qsizetype> at;
    QString digits;
    const auto searchRun = [&] {
        const qsizetype k = qsizetype(at.size());
        for (auto it = m_digits.cbegin(); it != m_digits.cend(); ++it) {
            const qsizetype length = it.key();
            for (qsizetype a = 0; a + length <= k; ++a) {
                // Whole numbers only: a digit right before or after makes it part of a longer one.
                if (a > 0 && at[a - 1] + 1 == at[a])
                    continue;
                const qsizetype end = a + length;
                if (end < k && at[end - 1] + 1 == at[end])
                    continue;
                if (it.value().contains(digits.mid(a, length)))
                    hidden.emplace_back(at[a], at[end - 1]);
            }
        }
        at.clear();
        digits.clear();
    };
    qsizetype separators = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            at.push_back(i);
            digits += c;
            separators = 0;
        } else if (!at.empty() && !c.isLetterOrNumber() && ++separators <= maxSeparatorRun) {
            continue;
        } else if (!at.empty()) {
            searchRun();
            separators = 0;
        }
    }
    if (!at.empty())
        searchRun();
    if (hidden.empty())
        return text;

    std::sort(hidden.begin(), hidden.end());
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (std::size_t h = 0; h < hidden.size();) {
        qsizetype first = hidden[h].first;
        qsizetype last = hidden[h].second;
        // Overlapping documents are hidden as one.
        for (++h; h < hidden.size() && hidden[h].first <= last; ++h)
            last = std::max(last, hidden[h].second);
        out += QStringView(text).sliced(copied, first - copied);
        out += keepLastFour(text.mid(first, last - first + 1));
        copied = last + 1;
    }
    out += QStringView(text).sliced(copied);
    return out;
}

QString TextMask::keepLastFour(const QString &value)
{
    if (value.size() <= 4)
        return QString(value.size(), QLatin1Char('*'));
    return QString(value.size() - 4, QLatin1Char('*')) + value.right(4);
}

} // namespace net
