/*
 * Sends a finished document to the preview window, a printer or a PDF file. The printing methods
 * first ask whether a printer is installed and otherwise lead through offerPdf() to savePdf(); the
 * drawing itself is done by paintPages(). All methods share the single State behind state(): in
 * test mode preview(), print() and savePdf() append a CapturedReport to it, and the printer check
 * answers from it.
 */
#include "platform/report/ReportOutput.h"

#include "platform/core/Error.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace report {

namespace {

// Gives the free functions of this file a tr() whose translations are filed under the context
// ReportOutput.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportOutput)
};

struct State {
    bool testMode = false;
    bool testPrinter = false;
    QString testPdfFile;
    QList<CapturedReport> captured;
};

State &state()
{
    // Created on first use and kept for the whole process, so settings and captured reports carry
    // over from one test to the next until clear().
    static State s;
    return s;
}

void capture(CapturedReport report)
{
    state().captured.append(std::move(report));
}

// Such a printer needs no device, so print() accepts it even when no printer is installed.
bool printsToFile(const QPrinter *printer)
{
    return printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
}

void printOn(const ReportDocument &document, QPrinter &printer)
{
    // Set before the painter begins, so that the first sheet already has the right size and
    // orientation.
    printer.setPageLayout(document.layout);
    printer.setDocName(document.title);
    // Zeros stand for all pages in paintPages() and stay unless the user chose a range.
    int from = 0, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    // A printer that cannot make copies itself gets each copy in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        throw core::Error(Texts::tr("Não foi possível imprimir o relatório."));
    for (int copy = 0; copy < copies; ++copy) {
        // paintPages() breaks only between the pages of one copy, so the break between copies is
        // made here. Two copies of 3 pages take 2 breaks each plus this one: 5 breaks, 6 sheets.
        if (copy > 0)
            printer.newPage();
        paintPages(painter, printer, document, from, to);
    }
    painter.end();
}

// "Nenhuma impressora": the PDF file instead of a print that goes nowhere.
void offerPdf(const ReportDocument &document, QWidget *parent)
{
    if (ui::MessageService::messageDlg(
            Texts::tr("Não há impressora instalada. Deseja salvar o relatório em um arquivo PDF?"),
            ui::MessageKind::Confirmation, ui::MessageButtons::YesNo, parent)
        == ui::Answer::Yes)
        ReportOutput::savePdf(document, parent);
}

QString suggestedFileName(const QString &title)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|]"));
    QString name = title.trimmed();
    // These characters are not allowed in Windows file names: the title "Vendas 01/02" is offered
    // as "Vendas 01_02.pdf". A blank title falls back to a default name.
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty())
        name = Texts::tr("Relatório");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

} // namespace

void ReportOutput::preview(const ReportDocument &document, QWidget *parent, qreal zoom)
{
    // The capture holds its own copy of the document, so a test can read the pages after the
    // caller's document is gone.
    if (state().testMode) {
        CapturedReport report;
        report.action = CapturedReport::Action::Preview;
        report.document = document;
        report.zoom = zoom;
        capture(std::move(report));
        return;
    }
    ReportPreview window(document, parent);
    window.setZoom(zoom);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.exec();
}

void ReportOutput::print(const ReportDocument &document, QWidget *parent, QPrinter *printer)
{
    // Comes before the test-mode branch, so tests can follow the path without a printer: there
    // print() records nothing itself, and a PDF capture appears only if the question is answered
    // with yes.
    if (!printerInstalled() && !printsToFile(printer)) {
        offerPdf(document, parent);
        return;
    }
    if (state().testMode) {
        CapturedReport report;
        report.action = CapturedReport::Action::Print;
        report.document = document;
        // Without a printer object the capture keeps its defaults, one copy and the range 0 to 0
        // for all pages.
        if (printer) {
            report.copies = printer->copyCount();
            if (printer->printRange() == QPrinter::PageRange) {
                report.fromPage = printer->fromPage();
                report.toPage = printer->toPage();
            }
        }
        capture(std::move(report));
        return;
    }
    if (printer) {
        printOn(document, *printer);
    } else {
        QPrinter defaultPrinter(QPrinter::HighResolution);
        printOn(document, defaultPrinter);
    }
}

void ReportOutput::printWithDialog(const ReportDocument &document, QWidget *parent)
{
    if (!printerInstalled()) {
        offerPdf(document, parent);
        return;
    }
    if (state().testMode) {
        // The dialog is skipped, so the capture shows one copy of all pages.
        print(document, parent);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Lets the dialog start from the report's paper and orientation. printOn() applies the
    // document's layout again, so that layout is the one printed with, whatever the dialog
    // changes.
    printer.setPageLayout(document.layout);
    if (choosePrinter(printer, parent))
        print(document, parent, &printer);
}

void ReportOutput::savePdf(const ReportDocument &document, QWidget *parent)
{
    QString fileName;
    // The report is recorded even when no file was named; only the writing is skipped then.
    if (state().testMode) {
        fileName = state().testPdfFile;
        CapturedReport report;
        report.action = CapturedReport::Action::Pdf;
        report.document = document;
        report.file = fileName;
        capture(std::move(report));
        if (fileName.isEmpty())
            return;
    } else {
        fileName = QFileDialog::getSaveFileName(parent, Texts::tr("Salvar PDF"), suggestedFileName(document.title),
                                                Texts::tr("Arquivos PDF (*.pdf)"));
        if (fileName.isEmpty())
            return;
        // "vendas.PDF" stays as it is, "vendas" becomes "vendas.pdf" and "vendas.txt" becomes
        // "vendas.txt.pdf".
        if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            fileName += QStringLiteral(".pdf");
    }
    writePdf(document, fileName);
}

void ReportOutput::writePdf(const ReportDocument &document, const QString &fileName)
{
    // Written aside and put in place at the end: a failure leaves no half file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw core::Error(Texts::tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(fileName)));
    {
        // The inner block matters: at its end the painter is destroyed first and then the writer,
        // which completes the PDF in the file. Only after that may commit() put the file in place.
        QPdfWriter writer(&file);
        writer.setPageLayout(document.layout);
        writer.setTitle(document.title);
        // Must precede the painter, because paintPage() takes its scale from the device's
        // resolution.
        writer.setResolution(600);
        QPainter painter(&writer);
        paintPages(painter, writer, document);
    }
    if (!file.commit())
        throw core::Error(Texts::tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(fileName)));
}

bool ReportOutput::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

bool ReportOutput::printerInstalled()
{
    if (state().testMode)
        return state().testPrinter;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void ReportOutput::setTestMode(bool on)
{
    state().testMode = on;
}

bool ReportOutput::testMode()
{
    return state().testMode;
}

void ReportOutput::setTestPrinterInstalled(bool installed)
{
    state().testPrinter = installed;
}

void ReportOutput::setTestPdfFile(const QString &fileName)
{
    state().testPdfFile = fileName;
}

QList<CapturedReport> ReportOutput::captured()
{
    return state().captured;
}

CapturedReport ReportOutput::last()
{
    // With nothing captured this is a default CapturedReport, which looks like a preview with zoom
    // 0; captured() tells the two apart.
    return state().captured.isEmpty() ? CapturedReport() : state().captured.last();
}

void ReportOutput::clear()
{
    // Test mode itself stays as it was; the captures, the printer flag and the PDF file name are
    // reset.
    state().captured.clear();
    state().testPrinter = false;
    state().testPdfFile.clear();
}

} // namespace report
