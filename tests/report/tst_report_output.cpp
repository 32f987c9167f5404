// Reports sent out: the PDF file has the model's pages, printing without a
// printer offers the PDF instead, a print dialog's copies and range reach the
// printer, and the preview window pages through the report.
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "platform/core/Error.h"
#include "platform/report/BandReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace report;

namespace {

// A report of as many pages as asked, each with its number.
ReportDocument pages(int count)
{
    // The report r is local: only the paginated document leaves this function, so a test can ask
    // for as many reports as it likes, each independent of the others.
    BandReport r;
    r.title = QStringLiteral("Teste");
    r.pageHeader.height = 30;
    r.pageHeader.addLabel(QStringLiteral("Titulo"), {0, 0, 400, 30}, QStringLiteral("Relatório de teste"));
    r.pageFooter.height = 20;
    r.pageFooter.addSysData(QStringLiteral("Pagina"), {0, 0, 100, 20}, SysDataKind::PageNumber);
    // The 50 is the page header's 30 plus the page footer's 20. Change either height and this must
    // follow, or the page count no longer equals the row count.
    r.detail.height = r.pageHeight() - 50; // one row fills a page
    r.detail.addLabel(QStringLiteral("Linha"), {0, 0, 300, 20}, QStringLiteral("Linha"));
    // Only the row count matters here: pages(3) gives three rows and so three pages. The detail
    // band holds just a fixed label, so every field name may map to index 0 and every value may be
    // null.
    struct Rows : ReportSource {
        int count;
        explicit Rows(int n) : count(n) {}
        int rowCount() const override { return count; }
        int fieldIndex(const QString &) const override { return 0; }
        QVariant value(int, int) const override { return {}; }
        QString displayFormat(int) const override { return {}; }
    };
    // The source is handed over by unique_ptr, so the band owns it from here on.
    r.detail.setSource(std::make_unique<Rows>(count));
    return r.paginate();
}

// Pages of a PDF file, as its page objects count them.
int pdfPageCount(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives -1, not 0, so a test can tell "no file was written" from
    // "a file without pages".
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead leaves out "/Type /Pages", the node of the page tree, which would otherwise
    // add to the count. The optional white space also accepts "/Type/Page".
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 turns each byte into one character, so the binary streams in the file cannot upset
    // the decoding.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

class ReportOutputTest : public ScreenTest {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls the slot named init of the derived class, so the base's set-up runs only
        // because it is called here.
        ScreenTest::init();
        ReportOutput::setTestPdfFile(QDir(tempFolder()).filePath(QStringLiteral("teste.pdf")));
        // A PDF left by an earlier row would give the "no" case two pages where it expects -1.
        QFile::remove(QDir(tempFolder()).filePath(QStringLiteral("teste.pdf")));
    }

    void thePdfHasTheModelsPages()
    {
        const ReportDocument doc = pages(3);
        QCOMPARE(doc.pageCount(), 3);
        const QString file = QDir(tempFolder()).filePath(QStringLiteral("tres.pdf"));
        ReportOutput::writePdf(doc, file);
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(pdfPageCount(file), 3);
    }

    void aPdfThatCannotBeWrittenFails()
    {
        // The folder is not created, so the file cannot be opened for writing and writePdf has to
        // throw instead of returning quietly.
        const QString file = QDir(tempFolder()).filePath(QStringLiteral("nao-existe/x.pdf"));
        QVERIFY_THROWS_EXCEPTION(core::Error, ReportOutput::writePdf(pages(1), file));
    }

    void withoutAPrinterPrintingOffersThePdf_data()
    {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<int>("pdfPages");
        QTest::newRow("yes") << ui::Answer::Yes << 2;
        // The -1 is what pdfPageCount returns for a missing file: after a "no" nothing may have
        // been written.
        QTest::newRow("no") << ui::Answer::No << -1;
    }

    void withoutAPrinterPrintingOffersThePdf()
    {
        QFETCH(ui::Answer, answer);
        QFETCH(int, pdfPages);
        // The answer has to be queued before print, because the question is asked and answered
        // inside that call.
        ui::MessageService::queueAnswer(answer);
        ReportOutput::print(pages(2));
        QCOMPARE(ui::MessageService::last().text,
                 QStringLiteral("Não há impressora instalada. Deseja salvar o relatório em um arquivo PDF?"));
        QCOMPARE(pdfPageCount(QDir(tempFolder()).filePath(QStringLiteral("teste.pdf"))), pdfPages);
        // A declined offer must leave no captured report at all, so last() is looked at only when
        // pages were expected.
        QCOMPARE(ReportOutput::captured().size(), pdfPages > 0 ? 1 : 0);
        if (pdfPages > 0)
            QCOMPARE(ReportOutput::last().action, CapturedReport::Action::Pdf);
    }

    void aPrintDialogsCopiesAndRangeReachThePrinter()
    {
        // With a printer reported as installed, print has no reason to offer the PDF, which the
        // empty message list at the end confirms.
        ReportOutput::setTestPrinterInstalled(true);
        QPrinter printer;
        printer.setCopyCount(2);
        // The printer is prepared as a dialog would leave it: PageRange says that the from and to
        // pages set next are to be used.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        ReportOutput::print(pages(4), nullptr, &printer);
        const CapturedReport printed = ReportOutput::last();
        QCOMPARE(printed.action, CapturedReport::Action::Print);
        QCOMPARE(printed.copies, 2);
        QCOMPARE(printed.fromPage, 2);
        QCOMPARE(printed.toPage, 3);
        QVERIFY(ui::MessageService::shown().isEmpty());
    }

    // The print dialog's "print to file": pages 2 and 3, twice, on paper
    // that is a PDF file, with no printer installed.
    void printingToAFilePrintsTheRangeAndTheCopies()
    {
        // Test mode would capture the report instead of printing it, and this test needs the real
        // output file.
        ReportOutput::setTestMode(false);
        // A failing QCOMPARE returns from the function at once, so the guard, not a last line,
        // turns test mode on again for the tests that follow.
        ScopeExit testModeAgain([] { ReportOutput::setTestMode(true); });
        const QString file = QDir(tempFolder()).filePath(QStringLiteral("impresso.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        // With the PDF format and a file name QPrinter writes the file itself and needs no
        // installed printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setCopyCount(2);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        ReportOutput::print(pages(4), nullptr, &printer);
        // The range 2 to 3 is two pages, and two copies of it make 2 x 2 = 4 pages in the file.
        QCOMPARE(pdfPageCount(file), 4);
        QVERIFY(ui::MessageService::shown().isEmpty());
    }

    void thePreviewPagesThroughTheReport()
    {
        ReportPreview preview(pages(3));
        QVERIFY(showActive(&preview));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Teste"));
        auto *label = preview.findChild<QLabel *>(QStringLiteral("L_Pagina"));
        // The label may be filled only after the window is shown, so this check retries. The later
        // ones need not, since mouseClick delivers its events before it returns.
        QTRY_COMPARE(label->text(), QStringLiteral("Página 1 de 3"));
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("B_Proxima")), Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 2);
        QCOMPARE(label->text(), QStringLiteral("Página 2 de 3"));
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("B_Ultima")), Qt::LeftButton);
        // "Next" on the last page must stay there: page 3 of 3, not 4.
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("B_Proxima")), Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 3);
        preview.setZoom(0.8);
        QCOMPARE(preview.zoomFactor(), 0.8);

        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("B_SalvarPdf")), Qt::LeftButton);
        QCOMPARE(ReportOutput::last().action, CapturedReport::Action::Pdf);
        // The file name comes from the captured report, so the check reads the very file the
        // button wrote.
        QCOMPARE(pdfPageCount(ReportOutput::last().file), 3);
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("B_Fechar")), Qt::LeftButton);
        QVERIFY(!preview.isVisible());
    }
};

static RegisterTest<ReportOutputTest> registerReportOutput;

#include "tst_report_output.moc"
