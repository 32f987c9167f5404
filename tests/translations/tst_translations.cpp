// Every text of the sources that goes through tr() has a finished Spanish and
// English translation carrying the same placeholders, so switching the
// language never leaves a Portuguese text or a broken "%1" behind.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString translation;
    bool finished = true;
};
// (context, source) -> translation
using Catalogue = QMap<QPair<QString, QString>, Message>;

Catalogue read(const QString &path)
{
    Catalogue out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context, source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                out.insert({context, source}, message);
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            message = Message();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
        }
    }
    return out;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QSet<QString> out;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured());
    return out;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    Catalogue m_sources;

private slots:
    void initTestCase()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("sources.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                               QStringLiteral(KAVRA_SOURCE_DIR "/src"), QStringLiteral("-ts"), extracted});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        m_sources = read(extracted);
        QVERIFY(!m_sources.isEmpty());
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Spanish") << QStringLiteral("kavra_es.ts");
        QTest::newRow("English") << QStringLiteral("kavra_en.ts");
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, file);
        const Catalogue translations = read(QStringLiteral(KAVRA_SOURCE_DIR "/translations/") + file);
        QStringList missing, broken;
        for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
            const QString where = it.key().first + QStringLiteral(" | ") + it.key().second;
            const auto found = translations.constFind(it.key());
            if (found == translations.cend() || !found->finished || found->translation.isEmpty())
                missing << where;
            else if (placeholders(found->translation) != placeholders(it.key().second))
                broken << where + QStringLiteral(" -> ") + found->translation;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + missing.join(QLatin1Char('\n'))));
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("placeholders differ:\n") + broken.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
