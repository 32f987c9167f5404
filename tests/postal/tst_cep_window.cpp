// The address search of TF_CEP as a user drives it: the boxes and the limit
// go to the service, the grid lists its codes, and each way out of the window
// gives its result; the search's errors reach the error form.
#include "CepTest.h"
#include "GridTexts.h"
#include "TestRegistry.h"

#include "lookups/cep/TF_CEP.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/TextEdit.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Keys go in at the cursor and nothing is cleared first, so the tests type once into boxes that
// are still empty.
void type(ui::TextEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// Runs the window with the user's actions, then closes it if they did not.
int pesquisa(TF_CEP &form, const std::function<void(TF_CEP &)> &actions)
{
    // The driver must exist before Pesquisa is called: Pesquisa does not return until the window
    // closes, so the actions run inside that call, from the driver's callback.
    ui::ModalDriver driver([&](QWidget *modal) {
        // A widget takes the keyboard focus only in an active window, so the window is activated
        // before the actions type or press keys.
        QApplication::setActiveWindow(modal);
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("the search window did not become active");
        actions(form);
        // Actions that just search leave the window open; without this close, Pesquisa would keep
        // waiting and the test would hang.
        if (modal->isVisible())
            modal->close();
    });
    // The result is the way out: 0 after a choice, -2 after leaving without one, 9 when the window
    // could not open.
    const int result = form.Pesquisa();
    if (!driver.ran())
        qWarning("the search window did not open");
    return result;
}

} // namespace

// The cases drive a real window against the test service m_service, which keeps the requests it
// received and can be told to answer in different ways. What a case reads in the window is mostly
// copied to locals and compared after pesquisa returns, because a failed QCOMPARE inside a lambda
// leaves the lambda and not the test.
class CepWindowTest : public CepTest {
    Q_OBJECT

private slots:
    // Capitals in every box; the limit given; the service's order kept.
    void searchSendsTheBoxesAndTheLimit()
    {
        TF_CEP form;
        QStringList found;
        QStringList shown;
        // Two searches run in one opening: the first with limit 1, the second with limit 30 and
        // the same boxes.
        pesquisa(form, [&](TF_CEP &f) {
            type(f.edtMunic, QStringLiteral("curitiba"));
            type(f.edtUf, QStringLiteral("pr"));
            type(f.edtEnd, QStringLiteral("rua"));
            f.spnLimite->setValue(1);
            QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
            // Column 0 holds the postal code. It is read before the second search replaces the
            // list.
            found = columnTexts(f.DBGrid1, 0);
            shown = {f.edtMunic->text(), f.edtUf->text(), f.edtEnd->text()};
            f.spnLimite->setValue(30);
            QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
            found += columnTexts(f.DBGrid1, 0);
        });
        QCOMPARE(shown, (QStringList{"CURITIBA", "PR", "RUA"}));
        // One code from the search limited to 1, then the two of the search limited to 30,
        // appended in the order the service gave them.
        QCOMPARE(found, (QStringList{"80010-000", "80010-000", "80020-000"}));
        QCOMPARE(m_service->received().size(), 2);
        // The first request is the one with limit 1, which the full comparison below expects.
        const CepService::Received got = m_service->received().first();
        QVERIFY2(got.shapeError.isEmpty(), qPrintable(got.shapeError));
        QCOMPARE(got.operation, QStringLiteral("ConsultaEndereco"));
        // The list is compared in order, so names, values and sequence all count, and the empty
        // district must be sent as "" and not left out. pInfo is compared with itself, which
        // checks its place in the list; its beginning is checked on its own afterwards.
        QCOMPARE(got.arguments,
                 (QList<QPair<QString, QString>>{{"pHashAut", accessKey},
                                                 {"endereco", "RUA"},
                                                 {"bairro", ""},
                                                 {"nome_munic", "CURITIBA"},
                                                 {"uf", "PR"},
                                                 {"limit", "1"},
                                                 {"pInfo", got.argument(QStringLiteral("pInfo"))}}));
        QVERIFY(got.argument(QStringLiteral("pInfo")).startsWith(QStringLiteral("SR:")));
    }

    void gridShowsTheAddresses()
    {
        m_service->setBehaviour(CepService::Behaviour::MultiRef);
        TF_CEP form;
        QStringList titles;
        QStringList row;
        bool gridFocused = false;
        pesquisa(form, [&](TF_CEP &f) {
            // Only the state is filled in, so a search must work without a municipality or a
            // street.
            type(f.edtUf, QStringLiteral("sp"));
            // F3 searches from any box.
            QTest::keyClick(f.edtUf, Qt::Key_F3);
            // Titles and first row are read column by column while the window is open, so that
            // both lists line up with the grid.
            for (int c = 0; c < f.DBGrid1->model()->columnCount(); ++c) {
                titles << f.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
                row << f.DBGrid1->model()->index(0, c).data().toString();
            }
            // A search that found something must move the focus to the grid, so that the arrows
            // and Enter work at once.
            gridFocused = f.focusWidget() == f.DBGrid1;
        });
        QCOMPARE(titles, (QStringList{"CEP", "Endereco", "Bairro", "Municipio", "UF"}));
        // The address holds &, an apostrophe, < and accented letters: characters that XML escapes
        // or encodes must reach the grid as plain text. The missing district is an empty cell.
        QCOMPARE(row, (QStringList{"01310-100", "AVENIDA PAULISTA & D'ÁVILA <SÉ>", "", "SÃO PAULO", "SP"}));
        QVERIFY(gridFocused);
        QCOMPARE(form.windowTitle(), QStringLiteral("Pesquisa CEP"));
    }

    // "how" picks the action that waysOut performs, and "double" is the one its last else handles.
    // The "cep" column matters only for rows with result 0. "empty" does run a search, one that
    // finds nothing, so it still costs a request.
    void waysOut_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("cep"); // Dados.CEP
        QTest::newRow("OK on the second row") << "ok" << true << 0 << "80020-000";
        QTest::newRow("Enter in the grid") << "enter" << true << 0 << "80020-000";
        QTest::newRow("double click") << "double" << true << 0 << "80020-000";
        QTest::newRow("Cancela") << "cancel" << true << -2 << "";
        QTest::newRow("Esc") << "escape" << true << -2 << "";
        QTest::newRow("OK without a search") << "ok" << false << -2 << "";
        QTest::newRow("OK on an empty list") << "empty" << true << -2 << "";
    }

    void waysOut()
    {
        QFETCH(QString, how);
        QFETCH(bool, search);
        QFETCH(int, result);
        QFETCH(QString, cep);
        TF_CEP form;
        // The preset value is a marker: if a cancelled search wrote to Dados, the comparison at
        // the end would show it.
        form.Dados.CEP = QStringLiteral("00000-000"); // a result of -2 leaves Dados alone
        const int got = pesquisa(form, [&](TF_CEP &f) {
            if (search) {
                // CURITIBA gives the two codes 80010-000 and 80020-000; the other name matches no
                // address and leaves the grid empty.
                type(f.edtMunic, how == QLatin1String("empty") ? QStringLiteral("LUGAR NENHUM") : QStringLiteral("CURITIBA"));
                QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
            }
            ui::DataGrid *grid = f.DBGrid1;
            grid->setFocus();
            // The list starts on its first row, so one Down makes 80020-000 current. On an empty
            // list the key has nowhere to go.
            QTest::keyClick(grid, Qt::Key_Down);
            if (how == QLatin1String("ok") || how == QLatin1String("empty"))
                QTest::mouseClick(f.B_OK, Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(grid, Qt::Key_Return);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(f.B_Cancela, Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(grid, Qt::Key_Escape);
            else {
                // Index (1, 1) is the second row, the same one the Down key reaches. visualRect
                // gives viewport coordinates, so the clicks are sent to the viewport and not to
                // the grid itself. A plain click comes before the double click, as with a real
                // mouse.
                const QRect cell = grid->visualRect(grid->model()->index(1, 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            }
        });
        // Traced for three rows: OK on the second row gives 0 and two requests, the search and the
        // address; Cancela gives -2 and one request; OK without a search gives -2 and none.
        QCOMPARE(got, result);
        QCOMPARE(form.Dados.CEP, result == 0 ? cep : QStringLiteral("00000-000"));
        // A choice asks the service for its address, as Consulta does.
        QCOMPARE(m_service->received().size(), (search ? 1 : 0) + (result == 0 ? 1 : 0));
        if (result == 0) {
            QCOMPARE(m_service->last().operation, QStringLiteral("ConsultaCep"));
            // The service is asked with the eight digits alone, while the grid and Dados carry the
            // hyphen.
            QCOMPARE(m_service->last().argument(QStringLiteral("cep")), QStringLiteral("80020000"));
            // The city's id is not fixed by the test, so it is taken from Dados.IDCidade and must
            // agree with the one in cepRow's line.
            QCOMPARE(cepRow(cep), QStringLiteral("80020-000|RUA MARECHAL DEODORO|%1|CENTRO").arg(form.Dados.IDCidade));
        }
    }

    // The window keeps its boxes and its list for the next search.
    void theWindowIsKept()
    {
        TF_CEP form;
        // The first opening ends with Cancela, so the list has to outlive a search that chose
        // nothing.
        pesquisa(form, [](TF_CEP &f) {
            type(f.edtMunic, QStringLiteral("MARINGA"));
            QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
            QTest::mouseClick(f.B_Cancela, Qt::LeftButton);
        });
        QStringList kept;
        // The same form is opened again without typing or searching, so whatever is read here was
        // left by the first opening.
        pesquisa(form, [&](TF_CEP &f) {
            kept = QStringList{f.edtMunic->text()} + columnTexts(f.DBGrid1, 0);
            QTest::mouseClick(f.B_OK, Qt::LeftButton);
        });
        QCOMPARE(kept, (QStringList{"MARINGA", "87020-000", "87020-025"}));
        // OK without moving in the grid takes the first code of the kept list.
        QCOMPARE(form.Dados.CEP, QStringLiteral("87020-000"));
    }

    // A session whose transaction a failed statement aborted cannot open the
    // window's list: 9, and nothing shown.
    void windowThatCannotOpen()
    {
        // In PostgreSQL a failed statement inside a transaction makes the following ones fail
        // until a rollback, which is the state the window must cope with.
        dataBase().startTransaction();
        // Division by zero is a quick way to make the server reject a statement.
        db::TempQuery broken(QStringLiteral("select 1 / 0"));
        QVERIFY_THROWS_EXCEPTION(core::Error, broken.open());
        TF_CEP form;
        // Should the window open after all, Pesquisa would wait for a user. This timer closes it
        // after five seconds, so the case fails instead of hanging. With the form as context, the
        // timer is dropped when the form goes.
        QTimer::singleShot(5000, &form, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                qWarning("the window opened");
                modal->close();
            }
        });
        QCOMPARE(form.Pesquisa(), 9);
        QVERIFY(!form.UltimaFalha().isEmpty());
        // The rollback ends the aborted transaction, so the session can run statements again.
        dataBase().rollback();
    }

    // "text" is how the message must begin. It also tells the cases apart: the row that starts
    // with "Não foi possível conectar" uses a service that answers normally until the test closes
    // it.
    void searchErrorsReachTheErrorForm_data()
    {
        QTest::addColumn<CepService::Behaviour>("behaviour");
        QTest::addColumn<QString>("text");
        QTest::newRow("fault") << CepService::Behaviour::Fault
                               << "O serviço de CEP devolveu um erro: Base de CEP indisponível";
        QTest::newRow("not XML") << CepService::Behaviour::Garbage << "A resposta do serviço de CEP não é um XML válido";
        QTest::newRow("refused") << CepService::Behaviour::Inline << "Não foi possível conectar ao serviço de CEP";
    }

    void searchErrorsReachTheErrorForm()
    {
        QFETCH(CepService::Behaviour, behaviour);
        QFETCH(QString, text);
        m_service->setBehaviour(behaviour);
        TF_CEP form;
        QStringList rowsAfter;
        // B_Localiza is clicked twice. With a fault or an answer that is not XML, both searches
        // fail; in the refused case the first one fills the list and the second fails, because the
        // service was closed in between.
        pesquisa(form, [&](TF_CEP &f) {
            type(f.edtMunic, QStringLiteral("MARINGA"));
            QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
            if (text.startsWith(QStringLiteral("Não foi possível conectar")))
                m_service->close();
            QTest::mouseClick(f.B_Localiza, Qt::LeftButton);
            rowsAfter = columnTexts(f.DBGrid1, 0);
            // A failed search must leave the window open for another try. If this check fails, it
            // leaves the lambda and pesquisa still closes the window.
            QVERIFY(f.isVisible());
        });
        QList<ui::ShownMessage> errors;
        for (const ui::ShownMessage &m : ui::MessageService::shown())
            if (m.style == ui::ShownMessage::Style::ErrorForm)
                errors << m;
        const bool refused = text.startsWith(QStringLiteral("Não foi possível conectar"));
        // Two failed searches give two error forms; the refused case has one, since its first
        // search worked.
        QCOMPARE(errors.size(), refused ? 1 : 2);
        for (const ui::ShownMessage &m : errors) {
            QVERIFY2(m.text.startsWith(text), qPrintable(m.text));
            // The access key goes out with the request, so neither the message nor its detail may
            // repeat it to the user.
            QVERIFY(!m.text.contains(accessKey) && !m.detail.contains(accessKey));
        }
        // A failed search leaves the list as it was.
        QCOMPARE(rowsAfter, refused ? (QStringList{"87020-000", "87020-025"}) : QStringList());
    }
};

static RegisterTest<CepWindowTest> registerWindow;

#include "tst_cep_window.moc"
