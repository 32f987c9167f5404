// The postal-code register as a clerk uses it: the list with each code's city,
// a new code with its city typed, a change with the city picked from the list
// of cities, the city's name on leaving its code, deleting, and printing.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "GridTexts.h"
#include "TestRegistry.h"

#include "framework/TF_PesquisaGlobal2.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "postal/TF_CepCadastro.h"
#include "postal/TF_CepCadastroDetalhe.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Replaces the field's text by real key events, as a user would, so the field reacts to them.
// Without selectAll the keys would go in at the cursor, next to the text a loaded record already
// shows.
void type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Every test function gets a new list window from init and works it through clicks and keys. The
// record form and the list of cities are modal, so what happens in them is handed over as a
// function before the click or key that opens them; the outcome is then read from the grid and,
// through stored, from the table.
class CepRegisterTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_CepCadastro> m_list;

    QString stored(const QString &cep)
    {
        // concat_ws leaves nulls out, which would shift the columns, so coalesce writes them as
        // "null"; the city's code is cast because both arguments of coalesce need one type. No
        // such row gives an empty string, which the tests take as "not stored".
        return database()
            .valueAdmin(QStringLiteral("select concat_ws('|', cep, logradouro, coalesce(codigo_cidade::text, 'null'),"
                                       " coalesce(bairro, 'null')) from kavra_fin.cep where cep = ?"),
                        {cep})
            .toString();
    }

    // Opens the record form with the list's button and acts in it.
    bool openWith(QToolButton *button, const std::function<void(TF_CepCadastroDetalhe *)> &action)
    {
        // Has to exist before the click below: the click returns only when the form has closed,
        // and the action runs in between.
        ui::ModalDriver driver([&](QWidget *modal) {
            QApplication::setActiveWindow(modal);
            if (!QTest::qWaitForWindowActive(modal))
                qWarning("the record form did not become active");
            // The cast gives null for a window of another class, and the actions use the pointer
            // directly, so the button passed in must be one that opens the record form.
            action(qobject_cast<TF_CepCadastroDetalhe *>(modal));
            // Closes a form the action left open, for instance when a failed QCOMPARE returned
            // from it early; otherwise the click would not return.
            if (modal->isVisible())
                modal->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // False when no modal window came up, so the QVERIFY around openWith also catches a button
        // that opens nothing.
        return driver.ran();
    }

    // Picks the city whose name holds the text in the list of cities.
    static void pickCity(const QString &name)
    {
        // Only prepares the choice, so it is called before the key or click that opens the list.
        // The name is captured by value because the function runs after pickCity has returned.
        ui::ModalDriver::onNextModal([name](QWidget *) {
            F_PesquisaGlobal2->Word_Search->setFocus();
            QTest::keyClicks(F_PesquisaGlobal2->Word_Search, name);
            QTest::keyClick(F_PesquisaGlobal2->Word_Search, Qt::Key_Return);
            QTest::mouseClick(F_PesquisaGlobal2->B_OK, Qt::LeftButton);
        });
    }

    // The window is active again once a modal over it closed, as the window
    // manager makes it.
    static void activate(QWidget *window)
    {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the window did not become active again");
    }

private slots:
    void init()
    {
        // This slot hides the base's init, so the base has to be called by name, and first. The
        // shared search window comes before the list, whose record form uses it to pick cities.
        ScreenTest::init();
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
        m_list = std::make_unique<TF_CepCadastro>();
        QVERIFY(showActive(m_list.get()));
    }

    void cleanup()
    {
        // The reverse order of init. The global pointer is cleared after the delete so that it
        // does not keep the address of a destroyed window.
        m_list.reset();
        delete F_PesquisaGlobal2;
        F_PesquisaGlobal2 = nullptr;
        ScreenTest::cleanup();
    }

    // Each code's city by its id, whatever the city's own number.
    void listShowsEachCodesCity()
    {
        QCOMPARE(m_list->windowTitle(), QStringLiteral("Cep"));
        ui::DataGrid *grid = m_list->DBGrid1;
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cep"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Logradouro"));
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cidade"));
        // This list and the one of the cities below run in parallel, ordered by code: the last row
        // is 87020-025 with MARINGA.
        QCOMPARE(columnTexts(grid, 0), (QStringList{"78890-000", "79002-000", "79800-000", "85801-000", "85900-000",
                                               "86010-010", "87020-025"}));
        QCOMPARE(columnTexts(grid, 2), (QStringList{"SORRISO", "CAMPO GRANDE", "DOURADOS", "CASCAVEL", "TOLEDO",
                                               "LONDRINA", "MARINGA"}));
    }

    // Typed without its hyphen, the code is stored with it; leaving the city's
    // code shows its name; the district is not the register's.
    void newCode()
    {
        QString cityShown;
        QVERIFY(openWith(m_list->B_Novo, [&](TF_CepCadastroDetalhe *form) {
            // A QCOMPARE that fails in here returns from the lambda only; openWith then closes the
            // form and the test function goes on.
            QCOMPARE(form->windowTitle(), QStringLiteral("Detalhes Cep"));
            QCOMPARE(form->focusWidget(), form->DBEdit1);
            QTest::keyClicks(form->DBEdit1, QStringLiteral("87030000"));
            type(form->DBEdit2, QStringLiteral("RUA NOVA"));
            type(form->DBEdit3, QStringLiteral("6"));
            // Tab moves the focus away, which makes the form look up the name for code 6. It is
            // copied at once, since the form is gone when openWith returns.
            QTest::keyClick(form->DBEdit3, Qt::Key_Tab);
            cityShown = form->DBEdit4->text();
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        }));
        QCOMPARE(cityShown, QStringLiteral("TOLEDO"));
        QCOMPARE(stored(QStringLiteral("87030-000")), QStringLiteral("87030-000|RUA NOVA|6|null"));
        QVERIFY(columnTexts(m_list->DBGrid1, 0).contains(QStringLiteral("87030-000")));
        // Read from the query's current row, so the list has to stand on a record of the right
        // city after saving, not just contain the new code.
        QCOMPARE(m_list->Q_Cep->fieldByName(QStringLiteral("CIDADE")).asString(), QStringLiteral("TOLEDO"));
    }

    // The city picked from the list, with F3 in its code; the code itself
    // changed too; the stored district stays.
    void changeCodeAndCity()
    {
        // B_Altera opens the record the query stands on, so the row has to be found first.
        QVERIFY(m_list->Q_Cep->locate(QStringLiteral("CEP"), QStringLiteral("87020-025")));
        QString cityShown;
        QVERIFY(openWith(m_list->B_Altera, [&](TF_CepCadastroDetalhe *form) {
            type(form->DBEdit1, QStringLiteral("87020026"));
            type(form->DBEdit2, QStringLiteral("AVENIDA BRASIL NORTE"));
            form->DBEdit3->setFocus();
            // Arranged before F3 is pressed, because that key click returns only once the list of
            // cities has closed again.
            pickCity(QStringLiteral("LONDR"));
            QTest::keyClick(form->DBEdit3, Qt::Key_F3);
            activate(form);
            cityShown = form->DBEdit4->text();
            QCOMPARE(form->DBEdit3->text(), QStringLiteral("2"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        }));
        QCOMPARE(cityShown, QStringLiteral("LONDRINA"));
        // The old code is gone: the change moved the row to its new key and did not add a second
        // one.
        QCOMPARE(stored(QStringLiteral("87020-025")), QString());
        QCOMPARE(stored(QStringLiteral("87020-026")), QStringLiteral("87020-026|AVENIDA BRASIL NORTE|2|ZONA 01"));
    }

    void cityButtonAndUnknownCity()
    {
        QVERIFY(m_list->Q_Cep->locate(QStringLiteral("CEP"), QStringLiteral("86010-010")));
        QStringList shown;
        QVERIFY(openWith(m_list->B_Altera, [&](TF_CepCadastroDetalhe *form) {
            pickCity(QStringLiteral("DOURA"));
            QTest::mouseClick(form->b_cep, Qt::LeftButton);
            activate(form);
            shown << form->DBEdit4->text();
            // No city has this code, so leaving the field has to empty the name DOURADOS shown
            // before, and not keep it beside a code it does not belong to.
            type(form->DBEdit3, QStringLiteral("999"));
            QTest::keyClick(form->DBEdit3, Qt::Key_Tab);
            shown << form->DBEdit4->text();
            // A pick list given up changes nothing.
            ui::ModalDriver::onNextModal([](QWidget *) { QTest::mouseClick(F_PesquisaGlobal2->B_Cancela, Qt::LeftButton); });
            QTest::mouseClick(form->b_cep, Qt::LeftButton);
            shown << form->DBEdit3->text();
            // Queued before close, which asks about the unsaved changes. With No they are dropped,
            // as the unchanged row below shows.
            ui::MessageService::queueAnswer(ui::Answer::No);
            form->close();
        }));
        QCOMPARE(shown, (QStringList{"DOURADOS", "", "999"}));
        QCOMPARE(stored(QStringLiteral("86010-010")), QStringLiteral("86010-010|RUA SERGIPE|2|CENTRO"));
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("refused") << false;
    }

    void deleting()
    {
        QFETCH(bool, yes);
        QVERIFY(m_list->Q_Cep->locate(QStringLiteral("CEP"), QStringLiteral("79800-000")));
        // The answer has to wait in the queue before the click, since the question comes up while
        // the click is still being handled.
        ui::MessageService::queueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
        QTest::mouseClick(m_list->B_Exclui, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Deseja excluir registro?"));
        // One comparison serves both rows: after Yes the stored text must be empty, after No it
        // must not be.
        QCOMPARE(stored(QStringLiteral("79800-000")).isEmpty(), yes);
        QCOMPARE(columnTexts(m_list->DBGrid1, 0).contains(QStringLiteral("79800-000")), !yes);
    }

    // A code already registered is refused by the database; the form stays
    // open with what was typed.
    void duplicateCode()
    {
        bool stillOpen = false;
        QVERIFY(openWith(m_list->B_Novo, [&](TF_CepCadastroDetalhe *form) {
            QTest::keyClicks(form->DBEdit1, QStringLiteral("86010010"));
            type(form->DBEdit2, QStringLiteral("OUTRA RUA"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            // Noted before the test closes the form itself, as it would be hidden by the time
            // openWith returns.
            stillOpen = form->isVisible();
            ui::MessageService::queueAnswer(ui::Answer::No);
            form->close();
        }));
        QVERIFY(stillOpen);
        // The first message, not the last: closing the form afterwards brings up a question of its
        // own.
        const ui::ShownMessage refusal = ui::MessageService::shown().first();
        QCOMPARE(refusal.style, ui::ShownMessage::Style::ErrorForm);
        // cep_pkey is the name PostgreSQL gives by default to the primary key of a table called
        // cep, so the refusal comes from that key and not from another error.
        QVERIFY2(refusal.detail.contains(QStringLiteral("cep_pkey")), qPrintable(refusal.detail));
        QCOMPARE(stored(QStringLiteral("86010-010")), QStringLiteral("86010-010|RUA SERGIPE|2|CENTRO"));
    }

    // The grid's listing first, then the postal-code report, both previewed.
    void printing()
    {
        QTest::mouseClick(m_list->B_Print, Qt::LeftButton);
        const QList<report::CapturedReport> reports = report::ReportOutput::captured();
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports[0].action, report::CapturedReport::Action::Preview);
        QCOMPARE(reports[0].document.texts(QStringLiteral("QRLabel1")), QStringList{"Listagem Cep"});
        QCOMPARE(reports[0].document.texts(QStringLiteral("Titulo_CIDADE")), QStringList{"Cidade"});
        const report::ReportDocument &cep = reports[1].document;
        QCOMPARE(reports[1].action, report::CapturedReport::Action::Preview);
        QCOMPARE(cep.texts(QStringLiteral("QRLabel1")), QStringList{"Cep"});
        QCOMPARE(cep.texts(QStringLiteral("QRLabel2")), QStringList{"Cep"});
        QCOMPARE(cep.texts(QStringLiteral("QRLabel3")), QStringList{"Cidade"});
        // Printed once for each record: seven, as many as the grid lists. The first code and the
        // last city checked below show that the report keeps the grid's order.
        QCOMPARE(cep.texts(QStringLiteral("QRDBText1")).size(), 7);
        QCOMPARE(cep.texts(QStringLiteral("QRDBText1")).first(), QStringLiteral("78890-000"));
        QCOMPARE(cep.texts(QStringLiteral("QRDBText2")).last(), QStringLiteral("MARINGA"));
        QCOMPARE(cep.pages.first().findAll(QStringLiteral("QRShape2")).size(), 1);
        QCOMPARE(cep.pages.first().findAll(QStringLiteral("QRShape4")).size(), 1);
    }

    // A title click sorts by its column, then the other way.
    void titleSort()
    {
        QHeaderView *header = m_list->DBGrid1->horizontalHeader();
        // In the coordinates of the header's viewport, which receives the clicks. Ten pixels in
        // keeps clear of the section's edge, where a press would start resizing the column.
        const QPoint title(header->sectionViewportPosition(2) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        QCOMPARE(columnTexts(m_list->DBGrid1, 2).first(), QStringLiteral("CAMPO GRANDE"));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        // The last of the seven cities in the alphabet, so the second click has turned the order
        // round.
        QCOMPARE(columnTexts(m_list->DBGrid1, 2).first(), QStringLiteral("TOLEDO"));
    }
};

static RegisterTest<CepRegisterTest> registerRegister;

#include "tst_cep_register.moc"
