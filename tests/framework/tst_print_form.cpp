// The print form: its two report buttons run the screen's handler once at a
// time, write the field being typed first, let a failure reach the error
// handler and keep working; Ctrl+L, Ctrl+P and Esc act as the buttons; the
// printer dialog offers a page range.
#include "CompanyNameEdit.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "framework/TF_Print_Form.h"
#include "platform/core/Error.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/ModalDriver.h"

#include <QPrintDialog>
#include <QTest>
#include <QToolButton>

namespace {

// Stands in for a screen built on TF_Print_Form: its two handlers count their runs and can click
// again, throw or call back into the test. A mouse click or Ctrl key on the form leads to a
// handler, and what a handler throws reaches the error handler installed by PrintFormTest::init(),
// which keeps the text in m_errors. A test sets the switches first, sends the input, then reads
// the counters.
class ReportScreen : public TF_Print_Form {
public:
    using TF_Print_Form::B_ConfiguraClick;
    using TF_Print_Form::PrintDialog1Execute;

    int previews = 0;
    int prints = 0;
    bool fail = false;
    bool clickAgain = false;
    bool runningSeen = false;
    std::function<void()> onPreview;

protected:
    void B_VisualizaClick() override
    {
        ++previews;
        if (onPreview)
            onPreview();
    }
    void B_ImprimeClick() override
    {
        ++prints;
        // Copied here because the test itself can look only after the click has returned.
        runningSeen = BotaoClicado;
        // clickAgain stays true, so if the form let this click through, the handler would call
        // itself without end.
        if (clickAgain) // as a second click would while the report runs
            B_Imprime->click();
        // Thrown after the count, so a failed run is counted too.
        if (fail)
            throw core::Error(QStringLiteral("Impressora sem papel"));
    }
};

} // namespace

class PrintFormTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<ReportScreen> m_form;
    QStringList m_errors;

private slots:
    void init()
    {
        ScreenTest::init();
        m_errors.clear();
        ui::setErrorHandler([this](const std::exception &e) { m_errors.append(ui::errorText(e)); });
        m_form = std::make_unique<ReportScreen>();
        m_form->resize(400, 200);
        // The keyboard test needs the active window, since Qt sends shortcuts there; a failure
        // here skips the test.
        QVERIFY(showActive(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        ScreenTest::cleanup();
    }

    void aClickWhileTheReportRunsIsIgnored()
    {
        m_form->clickAgain = true;
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QCOMPARE(m_form->prints, 1);
        QVERIFY(m_form->runningSeen);
        // Over, the next click runs again.
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QCOMPARE(m_form->prints, 2);
    }

    void aFailingReportReachesTheErrorHandlerAndTheNextClickWorks()
    {
        m_form->fail = true;
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QCOMPARE(m_errors, QStringList{QStringLiteral("Impressora sem papel")});
        m_form->fail = false;
        QTest::mouseClick(m_form->B_Imprime, Qt::LeftButton);
        QCOMPARE(m_form->prints, 2);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_form->isVisible());
    }

    void theFieldBeingTypedIsWrittenBeforeTheReport()
    {
        CompanyNameEdit razao(m_form->clientArea());
        QVERIFY(razao.type(QStringLiteral("AGRO")));
        QString seen;
        // Read from inside the handler: a look after the click could not tell whether the field
        // was written before or after the report ran.
        m_form->onPreview = [&] { seen = razao.stored(); };
        QTest::mouseClick(m_form->B_Visualiza, Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("AGRO"));
    }

    void ctrlKeysActAsTheButtonsAndEscCloses()
    {
        QTest::keyClick(m_form.get(), Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(m_form.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_form->previews, 1);
        QCOMPARE(m_form->prints, 1);
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
        QVERIFY(!m_form->isVisible());
    }

    void thePrinterDialogOffersAPageRange()
    {
        bool pageRange = false;
        // Must exist before PrintDialog1Execute() blocks in the dialog. A dialog of another kind
        // gives a null cast and leaves pageRange false.
        ui::ModalDriver driver([&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            pageRange = dialog && dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            modal->close();
        });
        // Closed without being accepted, the dialog must answer false.
        QVERIFY(!m_form->PrintDialog1Execute());
        QVERIFY(driver.ran());
        QVERIFY(pageRange);
    }
};

static RegisterTest<PrintFormTest> registerPrintForm;

#include "tst_print_form.moc"
