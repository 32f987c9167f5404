#include "platform/net/XmlBounds.h"

#include "platform/core/Error.h"

#include <QCoreApplication>

#include <cstring>

namespace net {

namespace {

// The reader's texts: a refusal here reads like one of the reader's.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::XmlTree)
};

[[noreturn]] void refuse(const QString &serviceCaption, const QString &why)
{
    throw core::Error(Texts::tr("A resposta do %1 não é um XML válido (%2).").arg(serviceCaption, why));
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The stream reader decodes whatever the declaration names, UTF-7 and EBCDIC
// included, in which "<" is not the byte "<": only encodings that keep markup
// in plain single bytes can be measured here.
void checkDeclaredEncoding(QByteArrayView instruction, const QString &caption)
{
    if (instruction.size() < 4 || instruction.first(3).compare("xml", Qt::CaseInsensitive) != 0
        || !isXmlSpace(instruction.at(3)))
        return;
    static const QByteArrayList plain = {"utf-8", "utf8", "us-ascii", "ascii", "iso-8859-1", "latin1",
                                         "iso-8859-15", "windows-1252", "cp1252"};
    // Every "encoding" in it, so that no second one slips past.
    const QByteArray text = instruction.toByteArray().toLower();
    for (qsizetype at = text.indexOf("encoding"); at >= 0; at = text.indexOf("encoding", at + 8)) {
        qsizetype j = at + 8;
        while (j < text.size() && (isXmlSpace(text.at(j)) || text.at(j) == '='))
            ++j;
        QByteArray name;
        if (j < text.size() && (text.at(j) == '"' || text.at(j) == '\'')) {
            const qsizetype end = text.indexOf(text.at(j), j + 1);
            if (end > j)
                name = text.sliced(j + 1, end - j - 1);
        }
        if (!plain.contains(name))
            refuse(caption, Texts::tr("codificação não aceita; use UTF-8"));
    }
}

} // namespace

void checkXmlBounds(QByteArrayView bytes, const XmlLimits &limits, const QString &caption)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    // UTF-16 and UTF-32 have a byte-order mark or zero bytes; XML never has a zero character.
    const bool wideMark = size >= 2 && ((uchar(data[0]) == 0xFE && uchar(data[1]) == 0xFF)
                                        || (uchar(data[0]) == 0xFF && uchar(data[1]) == 0xFE));
    if (wideMark || (size > 0 && std::memchr(data, '\0', size_t(size))))
        refuse(caption, Texts::tr("codificação não aceita; use UTF-8"));

    qint64 elements = 0;
    qint64 attributes = 0;
    qsizetype i = 0;
    // Skips to the end of a construct; false when it never ends (the reader then says why).
    const auto skipPast = [&](QByteArrayView end, qsizetype from) {
        const qsizetype at = bytes.indexOf(end, from);
        if (at < 0)
            return false;
        i = at + end.size();
        return true;
    };

    while (i < size) {
        const char *open = static_cast<const char *>(std::memchr(data + i, '<', size_t(size - i)));
        if (!open)
            return;
        i = open - data;
        const QByteArrayView rest = bytes.sliced(i);
        if (rest.startsWith("<!--")) {
            if (!skipPast("-->", i + 4))
                return;
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            if (!skipPast("]]>", i + 9))
                return;
            continue;
        }
        if (rest.startsWith("<?")) {
            const qsizetype start = i + 2;
            if (!skipPast("?>", start))
                return;
            checkDeclaredEncoding(bytes.sliced(start, i - 2 - start), caption);
            continue;
        }
        if (rest.startsWith("<!"))
            refuse(caption, Texts::tr("declaração de tipo de documento não é aceita"));

        const bool endTag = rest.startsWith("</");
        qsizetype j = i + (endTag ? 2 : 1);
        while (j < size && !isXmlSpace(data[j]) && data[j] != '/' && data[j] != '>' && data[j] != '<')
            ++j;
        if (j - i - (endTag ? 2 : 1) > limits.maxNameLength)
            refuse(caption, Texts::tr("nome de elemento longo demais"));
        int own = 0;
        while (j < size && data[j] != '>') {
            const char c = data[j];
            if (c == '<')
                return; // not well-formed: the reader stops here
            if (!endTag && (c == '"' || c == '\'')) {
                const char *close = static_cast<const char *>(std::memchr(data + j + 1, c, size_t(size - j - 1)));
                if (!close)
                    return;
                j = close - data;
                if (++own > limits.maxAttributesPerElement)
                    refuse(caption, Texts::tr("atributos demais em um elemento"));
                if (++attributes > limits.maxAttributes)
                    refuse(caption, Texts::tr("atributos demais"));
            }
            ++j;
            if (j - i > limits.maxTagBytes)
                refuse(caption, Texts::tr("marca longa demais"));
        }
        if (!endTag && ++elements > limits.maxElements)
            refuse(caption, Texts::tr("elementos demais"));
        if (j >= size)
            return;
        i = j + 1;
    }
}

} // namespace net
