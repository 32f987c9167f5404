// The approval screen over the demo orders, driven as an approver drives it:
// what is listed for whom, the current order's header, items and requests,
// the buttons, the colours, sorting, and the decisions confirmed by the
// password, with what the database holds afterwards.
#include "ApprovalScreen.h"
#include "ScopeGuards.h"
#include "TestRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/DBRichView.h"
#include "platform/ui/DBText.h"
#include "platform/ui/MessageService.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QColor black(0, 0, 0), blue(0, 0, 255), purple(128, 0, 128), red(255, 0, 0);

} // namespace

class ApprovalScreenTest : public ApprovalScreenBase {
    Q_OBJECT

    // Chooses a company in the list as the user does, by its code.
    void chooseCompany(int codigo)
    {
        QComboBox *combo = m_screen->combo_empresas;
        const int index = combo->findData(qlonglong(codigo));
        QVERIFY(index >= 0);
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        QCOMPARE(combo->currentIndex(), index);
    }

    // "numero:TIPO:APROVADO" of each listed order, as the screen holds them.
    QStringList listedKinds() const
    {
        db::Query *q = m_screen->Q_Ordem_Compra;
        QStringList out;
        const QStringList numbers = orders();
        for (int r = 0; r < q->recordCount(); ++r)
            out << QStringLiteral("%1:%2:%3").arg(numbers.value(r), q->valueAt(r, q->fieldIndex(QStringLiteral("TIPO"))).toString(),
                                                  q->valueAt(r, q->fieldIndex(QStringLiteral("APROVADO"))).toString());
        return out;
    }

    // Offers another user's decision from his own session.
    void decideElsewhere(const QString &user, int numero, int flag, int empresa)
    {
        const ScopeExit close([] { TestDatabase::disconnect(QStringLiteral("outra")); });
        QSqlQuery q(database().connect(user, QStringLiteral("outra")));
        QVERIFY2(q.exec(QStringLiteral("select kavra_mat.aprova_ordem_compra(2025, %1, '%2', %3, %4)").arg(numero).arg(user).arg(flag).arg(empresa)),
                 qPrintable(q.lastError().text()));
    }

private slots:
    // The list over the demo orders, by user, session company (none: every
    // company) and the company's minimum-value switch as it stands when the
    // screen opens. An empty list leaves nothing to act on.
    void listFilter_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("minimum"); // the switch of that company; -1 as in the demo
        QTest::addColumn<QStringList>("expected");
        const QStringList company1{"1:PC:PE", "2:DI:PE", "3:DI:PA", "4:PC:PA", "5:DI:PE", "7:DI:PE", "14:DI:PE"};
        QTest::newRow("company 1") << "APROVADOR" << 1 << -1 << company1;
        QTest::newRow("company 1, minimum on") << "APROVADOR" << 1 << 1 << company1.mid(0, 6);
        QTest::newRow("company 2, minimum on") << "APROVADOR" << 2 << -1 << QStringList{"15:DI:PE", "17:PC:PE"};
        QTest::newRow("company 2, minimum off") << "APROVADOR" << 2 << 0 << QStringList{"15:DI:PE", "16:DI:PE", "17:PC:PE"};
        QTest::newRow("company not permitted") << "APROVADOR" << 3 << -1 << QStringList{};
        QTest::newRow("higher tier") << "ADMIN" << 1 << -1
                                     << QStringList{"1:PC:PE", "2:DI:PE", "3:DI:PA", "4:PC:PA", "5:DI:PE", "6:DI:PE", "7:DI:PE", "14:DI:PE"};
        QTest::newRow("higher tier, no current company")
            << "ADMIN" << -1 << -1
            << QStringList{"1:PC:PE", "2:DI:PE", "15:DI:PE", "3:DI:PA", "16:DI:PE", "4:PC:PA", "17:PC:PE",
                           "5:DI:PE", "6:DI:PE", "7:DI:PE", "12:DI:PE", "14:DI:PE"};
        QTest::newRow("no tier") << "CADASTRO" << 1 << -1 << QStringList{};
    }
    void listFilter()
    {
        QFETCH(QString, user);
        QFETCH(int, empresa);
        QFETCH(int, minimum);
        QFETCH(QStringList, expected);
        if (minimum >= 0)
            database().execAdmin(QStringLiteral("update kavra_mat.parametro_materiais set utiliza_alcada_minimo = %1"
                                                " where codigo_empresa = %2").arg(minimum).arg(empresa));
        connectAs(user);
        QVERIFY(openScreen(empresa));
        QCOMPARE(listedKinds(), expected);
        QCOMPARE(m_screen->combo_empresas->currentText(),
                 empresa < 0 ? QStringLiteral("<Todos>") : m_screen->combo_empresas->itemText(m_screen->combo_empresas->findData(qlonglong(empresa))));
        if (!expected.isEmpty()) {
            QCOMPARE(currentOrder(), expected.first().section(QLatin1Char(':'), 0, 0).toInt());
            return;
        }
        for (QWidget *button : QList<QWidget *>{m_screen->B_AP_ORDEM, m_screen->B_NA_ORDEM, m_screen->b_cotacao, m_screen->b1,
                                                m_screen->b_AlteraQtde, m_screen->b_fornecedor})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QCOMPARE(m_screen->DBGrid2->model()->rowCount(), 0);
        QCOMPARE(m_screen->DBGrid3->model()->rowCount(), 0);
    }

    void companies()
    {
        QVERIFY(openScreen(1));
        QStringList names;
        for (int i = 0; i < m_screen->combo_empresas->count(); ++i)
            names << m_screen->combo_empresas->itemText(i);
        // APROVADOR may use companies 1 and 2; the code is shown with its sign blank.
        QCOMPARE(names.size(), 3);
        QVERIFY2(names[0].startsWith(QStringLiteral("( 01) ")), qPrintable(names[0]));
        QVERIFY2(names[1].startsWith(QStringLiteral("( 02) ")), qPrintable(names[1]));
        QCOMPARE(names[2], QStringLiteral("<Todos>"));
        QCOMPARE(m_screen->combo_empresas->currentIndex(), 0);
    }

    // "<Todos>" lists every permitted company's orders; choosing afterwards
    // the current order's company leaves that list; another company loads.
    void companyChoice()
    {
        QVERIFY(openScreen(1));
        chooseCompany(0);
        // The minimum-value switch is the one of the company current at opening.
        QCOMPARE(orders(), (QStringList{"1", "2", "15", "3", "16", "4", "17", "5", "7", "14"}));
        const quint64 before = db::statementsExecuted();
        chooseCompany(1);
        QCOMPARE(db::statementsExecuted(), before);
        QCOMPARE(orders().size(), 10);
        chooseCompany(2);
        QCOMPARE(orders(), (QStringList{"15", "16", "17"}));
        QCOMPARE(currentOrder(), 15);
    }

    void headerOfTheCurrentOrder_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("header"); // supplier, total, subtotal, freight, IPI, discounts, charges, currency, signers, reason
        QTest::newRow("process order") << 1
                                       << QStringList{" 00000901 - AGROQUÍMICA PARANÁ LTDA", "3.950,00", "3.800,00", "150,00",
                                                      "0,00", "0,00", "0,00", "REAL", "", ""};
        QTest::newRow("charges, discount, reason") << 2
                                                   << QStringList{" 00000903 - COMERCIAL DIESEL SUL LTDA", "11.925,50", "12.000,00",
                                                                  "0,00", "0,00", "100,00", "25,50", "REAL", "",
                                                                  "COMPRA EMERGENCIAL PARA A COLHEITA"};
        QTest::newRow("signed, in dollars") << 4
                                            << QStringList{" 00000904 - PEÇAS AVULSAS DO CAMPO ME", "8.137,50", "7.750,00", "0,00",
                                                           "387,50", "0,00", "0,00", "DÓLAR COMERCIAL", "ADMIN", ""};
    }
    void headerOfTheCurrentOrder()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, header);
        QVERIFY(openScreen(1));
        clickOrder(numero);
        QCOMPARE(currentOrder(), numero);
        const TF_Aprovar_Compra_Detalhes_Novo &s = *m_screen;
        const QStringList shown{s.DBText_Fornecedor->text(), s.DBText_Valor_Total->text(), s.DBText_SubTotal->text(),
                                s.DBText_Frete->text(), s.DBText_IPI->text(), s.DBText_Descontos->text(),
                                s.DBText_Acrescimos->text(), s.DBText_Moeda->text(), s.DBText_Aprovacoes->text(),
                                s.DBText_Justificativa->text()};
        QCOMPARE(shown, header);
    }

    void itemsAndRequests()
    {
        QVERIFY(openScreen(1));
        // The first order's first item, with its stock and its two requests.
        QCOMPARE(column(m_screen->DBGrid2, 0), (QStringList{"1001", "1002"}));
        QCOMPARE(column(m_screen->DBGrid2, 3), (QStringList{"SC", "KG"}));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 4), QStringLiteral("2,8500"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 6), QStringLiteral("2.850,0000"));
        QCOMPARE(column(m_screen->DBGrid3, 0), (QStringList{"101", "102"}));
        QCOMPARE(column(m_screen->DBGrid3, 1), (QStringList{"JOÃO CARLOS PEREIRA", "MARIA APARECIDA SOUZA"}));
        QCOMPARE(m_screen->DBRichEdit1->toPlainText(),
                 QStringLiteral("OBSERVAÇÃO: PARA ADUBAÇÃO DE COBERTURA DO MILHO   ||   ENTREGAR NA FAZENDA SANTA RITA"));
        // Another item: its own requests, one of them of an earlier year.
        clickRow(m_screen->DBGrid2, 1);
        QCOMPARE(column(m_screen->DBGrid3, 0), (QStringList{"390", "103"}));
        // An item with a discount, of a direct order without requests.
        clickOrder(2);
        QCOMPARE(column(m_screen->DBGrid2, 1), QStringList{"ÓLEO DIESEL S10"});
        QCOMPARE(cell(m_screen->DBGrid2, 0, 5), QStringLiteral("246,8000"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 6), QStringLiteral("12.000,0000"));
        QCOMPARE(m_screen->DBGrid3->model()->rowCount(), 0);
        QCOMPARE(m_screen->DBRichEdit1->toPlainText(), QString());
    }

    // The buttons of each kind of order as it becomes current.
    void buttonStates_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("expected"); // quotation, b1 shown, b1 enabled, approve item shown, quantity, supplier
        QTest::newRow("process order") << 1 << "cotacao b1 b1-enabled modifica fornecedor";
        QTest::newRow("direct order") << 2 << "b1 b1-enabled modifica fornecedor";
        QTest::newRow("inactive supplier record, a rejected item") << 3 << "b1 b1-enabled modifica fornecedor";
        QTest::newRow("supplier without registry record") << 4 << "cotacao b1 b1-enabled modifica";
        QTest::newRow("without items") << 14 << "b1 fornecedor";
    }
    void buttonStates()
    {
        QFETCH(int, numero);
        QFETCH(QString, expected);
        QVERIFY(openScreen(1));
        clickOrder(14); // from an order without items
        clickOrder(numero);
        const TF_Aprovar_Compra_Detalhes_Novo &s = *m_screen;
        QStringList seen;
        const auto note = [&seen](bool on, const char *name) {
            if (on)
                seen << QLatin1String(name);
        };
        note(s.b_cotacao->isEnabled(), "cotacao");
        note(s.b1->isVisible(), "b1");
        note(s.b1->isEnabled(), "b1-enabled");
        note(s.b_NaoAprovarItens->isVisible(), "aprovar-item");
        note(s.b_AlteraQtde->isEnabled(), "modifica");
        note(s.b_fornecedor->isEnabled(), "fornecedor");
        QCOMPARE(seen.join(QLatin1Char(' ')), expected);
        QVERIFY(s.B_AP_ORDEM->isEnabled());
        QVERIFY(s.B_NA_ORDEM->isEnabled());
    }

    // Colours read once with the list: nothing is asked of the database while
    // the list is drawn and scrolled, and a move to another order reads its
    // items, its supplier and its requests only.
    void coloursAndRoundTrips()
    {
        QVERIFY(openScreen(1));
        QCOMPARE(orderColour(1), black);
        QCOMPARE(orderColour(3), purple);
        QCOMPARE(orderColour(4), blue);
        QCOMPARE(orderColour(14), red);
        const quint64 before = db::statementsExecuted();
        ui::DataGrid *grid = m_screen->DBGrid1;
        grid->viewport()->repaint();
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        grid->viewport()->repaint();
        grid->verticalScrollBar()->setValue(0);
        grid->viewport()->repaint();
        QCOMPARE(db::statementsExecuted(), before);
        clickOrder(5);
        QCOMPARE(db::statementsExecuted() - before, quint64(3));
        // A rejected item is drawn red.
        clickOrder(3);
        const QAbstractItemModel *items = m_screen->DBGrid2->model();
        QCOMPARE(items->data(items->index(1, 0), Qt::ForegroundRole).value<QColor>(), red);
        QCOMPARE(items->data(items->index(0, 0), Qt::ForegroundRole).value<QColor>(), black);
    }

    void sortByTitle()
    {
        QVERIFY(openScreen(1));
        clickOrder(5);
        QCOMPARE(column(m_screen->DBGrid2, 1),
                 (QStringList{"ROLAMENTO 6205 2RS", "ROLAMENTO 6205 2RS", "CORREIA EM V A-42"}));
        clickTitle(m_screen->DBGrid2, 1);
        QCOMPARE(column(m_screen->DBGrid2, 1).value(0), QStringLiteral("CORREIA EM V A-42"));
        QCOMPARE(m_screen->DBGrid2->currentIndex().row(), 0);
        // The list by its purchase process: the process orders first, and the
        // first row becomes current with its items.
        clickTitle(m_screen->DBGrid1, 1);
        QCOMPARE(orders().mid(0, 2), (QStringList{"1", "4"}));
        QCOMPARE(currentOrder(), 1);
        // The items keep their sort by name.
        QCOMPARE(column(m_screen->DBGrid2, 0), (QStringList{"1002", "1001"}));
        // A second sort replaces the first.
        clickTitle(m_screen->DBGrid1, 2);
        QCOMPARE(orders(), (QStringList{"1", "2", "3", "4", "5", "7", "14"}));
    }

    // "&Aprovar" on an order: the approval routine decides; a completed order
    // leaves the list, a partly approved one shows its new signer, a refusal
    // leaves the list as it was. Each decision is committed at once.
    void approveOrder_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("rejectItemFirst");
        QTest::addColumn<QStringList>("listAfter");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<QString>("signers"); // "Aprovações" of the current order afterwards
        QTest::addColumn<QString>("state");   // and its APROVADO on the screen
        QTest::addColumn<QColor>("colour");   // of the order, when still listed
        QTest::addColumn<QString>("decision"); // the order's APROVADO in the database
        QTest::addColumn<int>("steps");        // APROVADOR's approval steps of the order
        QTest::addColumn<QString>("refusal");

        const QStringList company1{"1", "2", "3", "4", "5", "7", "14"};
        QTest::newRow("completing, one signature needed")
            << 2 << 15 << false << QStringList{"17"} << 17 << "" << "PE" << QColor() << "S" << 1 << "";
        QTest::newRow("completing, the second signature")
            << 1 << 4 << false << QStringList{"1", "2", "3", "5", "7", "14"} << 5 << "" << "PE" << QColor() << "S" << 1 << "";
        QTest::newRow("partial") << 1 << 1 << false << company1 << 1 << "APROVADOR" << "PA" << blue << "" << 1 << "";
        QTest::newRow("partial, with a rejected item")
            << 1 << 1 << true << company1 << 1 << "APROVADOR" << "PA" << purple << "" << 1 << "";
        QTest::newRow("second signature of the same user refused")
            << 1 << 3 << false << company1 << 3 << "APROVADOR" << "PA" << purple << "" << 1
            << "ORA-20107: O usuário APROVADOR já assinou a ordem de compra 2025/3.";
    }
    void approveOrder()
    {
        QFETCH(int, empresa);
        QFETCH(int, numero);
        QFETCH(bool, rejectItemFirst);
        QFETCH(QStringList, listAfter);
        QFETCH(int, currentAfter);
        QFETCH(QString, signers);
        QFETCH(QString, state);
        QFETCH(QColor, colour);
        QFETCH(QString, decision);
        QFETCH(int, steps);
        QFETCH(QString, refusal);
        QVERIFY(openScreen(empresa));
        clickOrder(numero);
        if (rejectItemFirst)
            decide(m_screen->b1, password());
        ui::MessageService::clear();

        decide(m_screen->B_AP_ORDEM, password());
        QCOMPARE(orders(), listAfter);
        QCOMPARE(currentOrder(), currentAfter);
        QCOMPARE(m_screen->DBText_Aprovacoes->text(), signers);
        if (colour.isValid())
            QCOMPARE(orderColour(numero), colour);
        if (refusal.isEmpty()) {
            QVERIFY(ui::MessageService::shown().isEmpty());
        } else {
            QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
            // The error form shows the user text; the routine's code stays in the technical detail.
            QCOMPARE(ui::MessageService::last().text, refusal.mid(refusal.indexOf(QLatin1String(": ")) + 2));
            QVERIFY2(ui::MessageService::last().detail.contains(refusal), qPrintable(ui::MessageService::last().detail));
        }
        QCOMPARE(m_screen->Q_Ordem_Compra->fieldByName(QStringLiteral("APROVADO")).asString(), state);
        // Seen by everyone: nothing is left open in the session.
        QVERIFY(!dataBase().inTransaction());
        // What the list changed on the screen never reaches the order.
        m_screen->Q_Ordem_Compra->applyUpdates();
        QCOMPARE(orderValue(numero, QStringLiteral("coalesce(aprovado, '')")).toString(), decision);
        QCOMPARE(this->steps(numero, QStringLiteral("APROVADOR")), steps);
    }

    // Another approver decides first; this one's decision is refused and his
    // list stays as it was.
    void anotherSessionDecidesFirst_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("rejected meanwhile") << 1 << 1 << 0 << "ORA-20103: A ordem de compra 2025/1 já foi reprovada.";
        QTest::newRow("approved meanwhile") << 2 << 15 << 1 << "ORA-20103: A ordem de compra 2025/15 já foi aprovada.";
    }
    void anotherSessionDecidesFirst()
    {
        QFETCH(int, empresa);
        QFETCH(int, numero);
        QFETCH(int, flag);
        QFETCH(QString, refusal);
        QVERIFY(openScreen(empresa));
        const QStringList before = orders();
        decideElsewhere(QStringLiteral("ADMIN"), numero, flag, empresa);

        decide(m_screen->B_AP_ORDEM, password());
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        // The error form shows the user text; the routine's code stays in the technical detail.
            QCOMPARE(ui::MessageService::last().text, refusal.mid(refusal.indexOf(QLatin1String(": ")) + 2));
            QVERIFY2(ui::MessageService::last().detail.contains(refusal), qPrintable(ui::MessageService::last().detail));
        QCOMPARE(orders(), before);
        QCOMPARE(currentOrder(), numero);
        QCOMPARE(m_screen->Q_Ordem_Compra->fieldByName(QStringLiteral("APROVADO")).asString(), QStringLiteral("PE"));
        QCOMPARE(steps(numero, QStringLiteral("APROVADOR")), 0);
    }

    // The confirmation not given: nothing is decided.
    void confirmationNotGiven_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("messages");
        const QString refused = QStringLiteral("Usuário não permitido a usar este programa");
        QTest::newRow("wrong password, then Cancela") << "wrong" << QStringList{"Senha e usuário não combinam !", refused};
        QTest::newRow("Esc") << "esc" << QStringList{refused};
        QTest::newRow("Cancela") << "cancel" << QStringList{refused};
    }
    void confirmationNotGiven()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, messages);
        QVERIFY(openScreen(1));
        QVERIFY(m_screen->b_cotacao->isEnabled());
        QString userShown;
        bool userEditable = true;
        ui::ModalDriver driver([&](QWidget *login) {
            auto *usuario = login->findChild<QLineEdit *>(QStringLiteral("Usuario"));
            auto *senha = login->findChild<QLineEdit *>(QStringLiteral("Senha"));
            userShown = usuario->text();
            userEditable = usuario->isEnabled();
            if (way == QLatin1String("wrong")) {
                QTest::keyClicks(senha, QStringLiteral("errada"));
                QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_OK")), Qt::LeftButton);
                QVERIFY(login->isVisible());
            }
            if (way == QLatin1String("esc"))
                QTest::keyClick(senha, Qt::Key_Escape);
            else
                QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_Cancela")), Qt::LeftButton);
        });
        QTest::mouseClick(m_screen->B_AP_ORDEM, Qt::LeftButton);
        QVERIFY(driver.ran());
        QCOMPARE(userShown, QStringLiteral("APROVADOR"));
        QVERIFY(!userEditable);
        QStringList texts;
        for (const ui::ShownMessage &m : ui::MessageService::shown()) {
            texts << m.text;
            QCOMPARE(m.kind, ui::MessageKind::Error);
        }
        QCOMPARE(texts, messages);
        QVERIFY(!m_screen->b_cotacao->isEnabled());
        QCOMPARE(steps(1, QStringLiteral("APROVADOR")), 0);
        QVERIFY(orderValue(1, QStringLiteral("aprovado")).isNull());
    }

    // "&Não Aprovar" keeps the row, red at once; a reload leaves it out.
    void rejectThenReload()
    {
        QVERIFY(openScreen(1));
        clickOrder(2);
        decide(m_screen->B_NA_ORDEM, password());
        QVERIFY(ui::MessageService::shown().isEmpty());
        QCOMPARE(orders(), (QStringList{"1", "2", "3", "4", "5", "7", "14"}));
        QCOMPARE(currentOrder(), 2);
        QCOMPARE(orderColour(2), red);
        QCOMPARE(orderValue(2, QStringLiteral("aprovado")).toString(), QStringLiteral("N"));
        QCOMPARE(database().valueAdmin(QStringLiteral("select situacao from kavra_mat.aprovacao_ordem_compra"
                                                      " where ano_ordem_compra = 2025 and numero_ordem_compra = 2")).toString(),
                 QStringLiteral("N"));
        chooseCompany(2);
        chooseCompany(1);
        QCOMPARE(orders(), (QStringList{"1", "3", "4", "5", "7", "14"}));
    }

    // Rejecting an item offers "A&provar" for it; approving it again leaves one
    // decision among the items, which reloads the list on the same order.
    void rejectAnItemThenApproveIt()
    {
        QVERIFY(openScreen(1));
        QVERIFY(m_screen->b1->isVisible());
        QVERIFY(!m_screen->b_NaoAprovarItens->isVisible());
        decide(m_screen->b1, password());
        QVERIFY(ui::MessageService::shown().isEmpty());
        QCOMPARE(column(m_screen->DBGrid2, 0), (QStringList{"1001", "1002"}));
        QCOMPARE(m_screen->DBGrid2->currentIndex().row(), 0);
        QVERIFY(!m_screen->b1->isVisible());
        QVERIFY(m_screen->b_NaoAprovarItens->isVisible());
        const QAbstractItemModel *items = m_screen->DBGrid2->model();
        QCOMPARE(items->data(items->index(0, 0), Qt::ForegroundRole).value<QColor>(), red);
        QCOMPARE(database().valueAdmin(QStringLiteral("select aprovado || ' ' || usuario from kavra_mat.item_compra"
                                                      " where ano_ordem_compra = 2025 and numero_ordem_compra = 1 and codigo_material = 1001")).toString(),
                 QStringLiteral("0 APROVADOR"));
        // The other item still offers "Não Aprovar".
        clickRow(m_screen->DBGrid2, 1);
        QVERIFY(m_screen->b1->isVisible());
        QVERIFY(!m_screen->b_NaoAprovarItens->isVisible());
        clickRow(m_screen->DBGrid2, 0);

        // Meanwhile another approver rejects another order: the reload shows it.
        decideElsewhere(QStringLiteral("ADMIN"), 2, 0, 1);
        decide(m_screen->b_NaoAprovarItens, password());
        QVERIFY(ui::MessageService::shown().isEmpty());
        QCOMPARE(orders(), (QStringList{"1", "3", "4", "5", "7", "14"}));
        QCOMPARE(currentOrder(), 1);
        QCOMPARE(column(m_screen->DBGrid2, 0), (QStringList{"1001", "1002"}));
        QVERIFY(m_screen->b1->isVisible());
        QVERIFY(!m_screen->b_NaoAprovarItens->isVisible());
        QCOMPARE(database().valueAdmin(QStringLiteral("select aprovado from kavra_mat.item_compra where ano_ordem_compra = 2025"
                                                      " and numero_ordem_compra = 1 and codigo_material = 1001")).toInt(), 1);
    }

    // A refusal inside a transaction the host holds open leaves that
    // transaction usable.
    void refusalInTheHostsTransaction()
    {
        QVERIFY(openScreen(1));
        clickOrder(3);
        dataBase().startTransaction();
        const ScopeExit rollback([this] { dataBase().rollback(); });
        decide(m_screen->B_AP_ORDEM, password());
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        QVERIFY(dataBase().inTransaction());
        QVERIFY(!dataBase().transactionAborted());
    }

    // A changed quantity makes the item's total again at its unit price, its
    // discount dropped, and the database keeps the order's total.
    void quantityChangeDropsTheDiscount()
    {
        QVERIFY(openScreen(1));
        clickOrder(2);
        db::Query *items = m_screen->Q_Item_Compra;
        items->edit();
        items->fieldByName(QStringLiteral("QUANTIDADE")).setAsInteger(1000);
        items->post();
        QCOMPARE(cell(m_screen->DBGrid2, 0, 6), QStringLiteral("6.123,4000"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 5), QStringLiteral("0,0000"));
        items->applyUpdates();
        QCOMPARE(database().valueAdmin(QStringLiteral("select quantidade || ' ' || valor_total from kavra_mat.item_compra"
                                                      " where ano_ordem_compra = 2025 and numero_ordem_compra = 2")).toString(),
                 QStringLiteral("1000.0000 6123.4000"));
        QCOMPARE(orderValue(2, QStringLiteral("valor_total::text")).toString(), QStringLiteral("6048.90"));
    }
};

static RegisterTest<ApprovalScreenTest> registerApprovalScreen;

#include "tst_approval_screen.moc"
