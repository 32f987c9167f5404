// The approval screen's side screens as the approver opens them: the
// quotation of a process order, the payment terms, the quantity change
// saved through the record form, and the colour legend.
#include "ApprovalScreen.h"
#include "ScopeGuards.h"
#include "TestRegistry.h"
#include "approval/TF_Aprovar_Compra_Detalhe_Novo_Item.h"
#include "approval/TF_Aprovar_Compra_Detalhes_Pagamento.h"
#include "approval/TF_Aprovar_Compra_Legenda.h"
#include "approval/TF_Cotacao_Novo.h"
#include "platform/db/Database.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/MessageService.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>

// Opens the approval screen, clicks an order, and checks the forms its buttons open on top of it.
// These forms are modal, so openSide() reads them from inside the click through a driver and
// closes them afterwards; what the reader copies into local variables is compared once the form is
// gone. Texts on the quotation's panels are fetched by label name through panelText(), while
// itemValue() reads an item straight from the database to compare it with the screen. The two
// quantity tests change data and therefore check database, grid and header together.
class SideScreensTest : public ApprovalScreenBase {
    Q_OBJECT

    // Opens a side screen with its button and reads it while it is shown.
    template <typename Reader>
    void openSide(QAbstractButton *button, Reader read)
    {
        // Set up before the click, which doesn't return while the modal form is open. A QVERIFY
        // that fails inside the reader leaves the reader alone, so the form is still closed and
        // the click comes back.
        ui::ModalDriver driver([&](QWidget *modal) {
            read(modal);
            modal->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(driver.ran());
    }

    static QString panelText(QFrame *panel, const char *field)
    {
        auto *label = panel->findChild<QLabel *>(QLatin1String(field));
        return label ? label->text() : QStringLiteral("<none>");
    }

    QString itemValue(const QString &column, int material = 1001)
    {
        // The column is put into the statement as text because a column name can't be bound as a
        // value; the material is bound. The cast to text keeps the database's decimals, so 5 reads
        // as 5.0000.
        return database()
            .valueAdmin(QStringLiteral("select %1::text from kavra_mat.item_compra where ano_ordem_compra = 2025"
                                       " and numero_ordem_compra = 1 and codigo_material = ?")
                            .arg(column),
                        {material})
            .toString();
    }

private slots:
    // The winning offer first, then the others, from the buyer's offers and
    // the suppliers' quotations alike; a quotation of price 0 is no offer.
    void quotationFromBothSources()
    {
        QVERIFY(openScreen(1));
        clickOrder(1);
        QStringList offers;
        QString material, firstColour, secondColour;
        openSide(m_screen->b_cotacao, [&](QWidget *modal) {
            auto *cotacao = qobject_cast<TF_Cotacao_Novo *>(modal);
            QVERIFY(cotacao);
            // The global pointer leads to this form while it is shown and must be null after it
            // has closed, which the test checks at its end.
            QCOMPARE(cotacao, F_Cotacao_Novo);
            QCOMPARE(cotacao->windowTitle(), QStringLiteral("Cotação"));
            material = cotacao->DBText_Material->text();
            for (QFrame *panel : cotacao->panels()) {
                QCOMPARE(panel->size(), QSize(TF_Cotacao_Novo::panelWidth, TF_Cotacao_Novo::panelHeight));
                // Code and name share one label, joined by a dash. section() from part 1 drops the
                // code and keeps the rest, even if the name had such a dash itself.
                offers << QStringList{panelText(panel, "VENCEDOR"), panelText(panel, "CODIGO_NOME_FORNECEDOR").section(QLatin1String(" - "), 1),
                                      panelText(panel, "VALOR_UNITARIO"), panelText(panel, "PRAZO_ENTREGA"),
                                      panelText(panel, "FORMA_PAGAMENTO")}
                              .join(QLatin1Char('|'));
            }
            QLabel *caption = cotacao->panels().value(0)->findChild<QLabel *>(QStringLiteral("Caption_VALOR_UNITARIO"));
            QCOMPARE(caption->text(), QStringLiteral("Valor Unitário"));
            // Read before the click on the second panel. Each of the two colours is taken while
            // its own panel is the current one, so both must equal selectedColour().
            firstColour = cotacao->panels().value(0)->palette().color(QPalette::Window).name();
            // A click makes another offer current.
            QTest::mouseClick(cotacao->panels().value(1), Qt::LeftButton, {}, QPoint(5, 5));
            // Rows count from 0, so 1 is the second offer, the one whose panel was clicked.
            QCOMPARE(cotacao->Q_Proposta->currentRow(), 1);
            secondColour = cotacao->panels().value(1)->palette().color(QPalette::Window).name();
        });
        QVERIFY(ui::MessageService::shown().isEmpty());
        QCOMPARE(material, QStringLiteral("1001 - UREIA AGRÍCOLA 45% N"));
        // The winner, marked S, stands first, and the others follow marked N. The last offer has
        // neither terms nor a payment condition to show, so its line ends with an empty part.
        QCOMPARE(offers, (QStringList{
                             "S|AGROQUÍMICA PARANÁ LTDA|2,85|10|30,00% BOLETO BANCÁRIO; 70,00% 15/08/2025",
                             "N|MECÂNICA RURAL OESTE LTDA|2,99|20|50,00% BOLETO BANCÁRIO 30 DIAS; 50,00% BOLETO BANCÁRIO 60 DIAS",
                             "N|COMERCIAL DIESEL SUL LTDA|3,05|15|",
                         }));
        QCOMPARE(firstColour, TF_Cotacao_Novo::selectedColour().name());
        QCOMPARE(secondColour, TF_Cotacao_Novo::selectedColour().name());
        QVERIFY(!F_Cotacao_Novo);
    }

    // The supplier quoted no terms: the quotation shows its payment condition.
    void quotationFallsBackToThePaymentCondition()
    {
        QVERIFY(openScreen(1));
        clickOrder(1);
        clickRow(m_screen->DBGrid2, 1); // superphosphate
        QStringList offers;
        openSide(m_screen->b_cotacao, [&](QWidget *modal) {
            for (QFrame *panel : static_cast<TF_Cotacao_Novo *>(modal)->panels())
                offers << panelText(panel, "VENCEDOR") + QLatin1Char('|') + panelText(panel, "FORMA_PAGAMENTO");
        });
        QCOMPARE(offers, (QStringList{"S|30,00% BOLETO BANCÁRIO; 70,00% 15/08/2025", "N|28 DIAS"}));
    }

    // Each expected string is one grid row, its three cells joined by a bar in the order of the
    // columns: form of payment, description, percentage.
    void paymentTerms_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("expected");
        // A dated term shows its date, an undated one its form of payment.
        QTest::newRow("with and without date") << 1 << QStringList{"2|15/08/2025|70,00 %", "1|BOLETO BANCÁRIO|30,00 %"};
        // The term has to be listed even though the supplier's own record is missing.
        QTest::newRow("supplier without registry record") << 4 << QStringList{"3|04/08/2025|100,00 %"};
        // An order without terms still opens the form, as openSide() insists on; its grid is just
        // empty.
        QTest::newRow("direct order") << 2 << QStringList{};
    }
    void paymentTerms()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, expected);
        QVERIFY(openScreen(1));
        clickOrder(numero);
        QStringList rows, titles;
        openSide(m_screen->b_forma_pagamento, [&](QWidget *modal) {
            auto *pagamento = qobject_cast<TF_Aprovar_Compra_Detalhes_Pagamento *>(modal);
            QVERIFY(pagamento);
            QCOMPARE(pagamento, F_Aprovar_Compra_Detalhes_Pagamento);
            QCOMPARE(pagamento->windowTitle(), QStringLiteral("Formas Pagamento"));
            QAbstractItemModel *model = pagamento->DBGrid1->model();
            // The headings are read from the model while the form lives. They are compared for
            // each data row, the one with an empty grid included.
            for (int c = 0; c < model->columnCount(); ++c)
                titles << model->headerData(c, Qt::Horizontal).toString();
            rows = column(pagamento->DBGrid1, 0);
            for (int r = 0; r < rows.size(); ++r)
                rows[r] += QLatin1Char('|') + cell(pagamento->DBGrid1, r, 1) + QLatin1Char('|') + cell(pagamento->DBGrid1, r, 2);
        });
        QCOMPARE(titles, (QStringList{"Forma Pagamento", "Descrição", "Percentual"}));
        QCOMPARE(rows, expected);
        QVERIFY(ui::MessageService::shown().isEmpty());
    }

    // 10 at 2,50 with a discount becomes 5: the item's total is 12,50 without
    // discount, and the header shows the order's totals as the database
    // holds them after its own recount.
    void quantityChange()
    {
        // 10 at 2,50 is 25,00, and the total of 24 leaves a discount of 1,00, which the grid shows
        // as 1,0000 in column 5.
        database().execAdmin(QStringLiteral("update kavra_mat.item_compra set quantidade = 10, valor_unitario = 2.5,"
                                            " valor_total = 24 where ano_ordem_compra = 2025 and numero_ordem_compra = 1"
                                            " and codigo_material = 1001"));
        QVERIFY(openScreen(1));
        clickOrder(1);
        // The header already follows the changed item: 24,00 + 950,00 for the other item + 150,00
        // of freight = 1.124,00.
        QCOMPARE(m_screen->DBText_Valor_Total->text(), QStringLiteral("1.124,00"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 5), QStringLiteral("1,0000"));
        QString caption, title;
        bool focused = false;
        openSide(m_screen->b_AlteraQtde, [&](QWidget *modal) {
            auto *item = qobject_cast<TF_Aprovar_Compra_Detalhe_Novo_Item *>(modal);
            QVERIFY(item);
            QVERIFY(!item->B_Novo->isVisible());
            title = item->windowTitle();
            caption = item->findChild<QLabel *>(QStringLiteral("Label1"))->text();
            // Asks the form for its own focus child, so the result tells where typing would begin:
            // in the quantity box.
            focused = item->focusWidget() == item->DBEdit4;
            // Without selecting the old quantity first, the typed 5 would be added to its digits
            // instead of replacing them.
            item->DBEdit4->selectAll();
            QTest::keyClicks(item->DBEdit4, QStringLiteral("5"));
            // Saved while the form is still open. openSide() closes it afterwards, and as nothing
            // is left unsaved by then, no question may appear; the empty message list confirms
            // that.
            QTest::mouseClick(item->B_Grava, Qt::LeftButton);
        });
        QVERIFY(ui::MessageService::shown().isEmpty());
        QCOMPARE(title, QStringLiteral("Detalhes do Item"));
        QCOMPARE(caption, QStringLiteral("Mateiral"));
        QVERIFY(focused);
        QCOMPARE(itemValue(QStringLiteral("quantidade")), QStringLiteral("5.0000"));
        // 5 at 2,50 is 12,50. Had the discount of 1,00 been kept, the total would be 11,50.
        QCOMPARE(itemValue(QStringLiteral("valor_total")), QStringLiteral("12.5000"));
        // The quantity cell shows the number as it was typed, 5, while the two cells after it,
        // discount and total, have four decimals.
        QCOMPARE(cell(m_screen->DBGrid2, 0, 2), QStringLiteral("5"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 5), QStringLiteral("0,0000"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 6), QStringLiteral("12,5000"));
        // 12,50 + 950,00 of the other item + 150,00 of freight.
        QCOMPARE(orderValue(1, QStringLiteral("valor_total::text")).toString(), QStringLiteral("1112.50"));
        QCOMPARE(m_screen->DBText_Valor_Total->text(), QStringLiteral("1.112,50"));
        // The subtotal leaves out the freight: 12,50 + 950,00 = 962,50.
        QCOMPARE(m_screen->DBText_SubTotal->text(), QStringLiteral("962,50"));
        QCOMPARE(m_screen->DBText_Frete->text(), QStringLiteral("150,00"));
        QVERIFY(!dataBase().inTransaction());
    }

    // Another approver rejected the order meanwhile: the change is refused,
    // nothing of it stays, and the header keeps what it showed.
    void quantityChangeOnADecidedOrder()
    {
        // The order is opened before the other approver decides, so the screen goes on showing it
        // as still open when the change is tried.
        QVERIFY(openScreen(1));
        clickOrder(1);
        {
            // Declared before the query, so it runs after the query has been destroyed: objects of
            // a block go in reverse order. The second connection is thus closed with no query left
            // on it, and before the quantity is changed.
            const ScopeExit close([] { TestDatabase::disconnect(QStringLiteral("outra")); });
            QSqlQuery q(database().connect(QStringLiteral("ADMIN"), QStringLiteral("outra")));
            // Outside a transaction PostgreSQL commits each statement by itself, so the decision
            // is visible to the screen's session at once.
            QVERIFY2(q.exec(QStringLiteral("select kavra_mat.aprova_ordem_compra(2025, 1, 'ADMIN', 0, 1)")),
                     qPrintable(q.lastError().text()));
        }
        bool stayedOpen = false;
        openSide(m_screen->b_AlteraQtde, [&](QWidget *modal) {
            auto *item = static_cast<TF_Aprovar_Compra_Detalhe_Novo_Item *>(modal);
            item->DBEdit4->selectAll();
            QTest::keyClicks(item->DBEdit4, QStringLiteral("5"));
            QTest::mouseClick(item->B_Grava, Qt::LeftButton);
            // Noted before leaving, because the refused save must keep the form open with what was
            // typed.
            stayedOpen = item->isVisible();
            // Leaving without saving.
            ui::MessageService::queueAnswer(ui::Answer::No);
            // The refused 5 is still unsaved, so leaving asks whether to save it. The question
            // comes up inside this click, which is why its answer had to be queued beforehand.
            QTest::mouseClick(item->B_Sair, Qt::LeftButton);
        });
        QVERIFY(stayedOpen);
        const QList<ui::ShownMessage> shown = ui::MessageService::shown();
        // The refusal from the attempt to save, then the question on leaving. A third message
        // would mean that closing the form asked again.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).style, ui::ShownMessage::Style::ErrorForm);
        QVERIFY2(shown.at(0).text.contains(QStringLiteral("já foi reprovada")), qPrintable(shown.at(0).text));
        QCOMPARE(shown.at(1).text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // The refused save has to end its transaction, or later work on the same connection would
        // run inside the failed one.
        QVERIFY(!dataBase().inTransaction());
        // The item is as before, 1000 at 2,85 = 2850,00, and the header still adds up: 2.850,00 +
        // 950,00 + 150,00 = 3.950,00.
        QCOMPARE(itemValue(QStringLiteral("quantidade")), QStringLiteral("1000.0000"));
        QCOMPARE(itemValue(QStringLiteral("valor_total")), QStringLiteral("2850.0000"));
        QCOMPARE(cell(m_screen->DBGrid2, 0, 2), QStringLiteral("1000,0000"));
        QCOMPARE(m_screen->DBText_Valor_Total->text(), QStringLiteral("3.950,00"));
    }

    void legend()
    {
        QVERIFY(openScreen(1));
        QStringList seen;
        openSide(m_screen->b_legenda, [&](QWidget *modal) {
            auto *legenda = qobject_cast<TF_Aprovar_Compra_Legenda *>(modal);
            QVERIFY(legenda);
            QCOMPARE(legenda, F_Aprovar_Compra_Legenda);
            seen << legenda->windowTitle();
            for (QGroupBox *box : {legenda->GroupBox_Ordem, legenda->GroupBox_Itens}) {
                seen << box->title();
                for (QLabel *label : box->findChildren<QLabel *>()) {
                    // Labels and colour squares are paired by name: the first six characters of
                    // the label's name give way to Shape_. A label added to one of these boxes
                    // therefore needs a frame with the matching name.
                    auto *square = box->findChild<QFrame *>(QStringLiteral("Shape_") + label->objectName().mid(6));
                    seen << square->palette().color(QPalette::Window).name() + QLatin1Char(' ') + label->text();
                }
            }
        });
        // One flat list: window title, then for each box its title and its lines in the order the
        // box holds its labels. QColor::name() writes colours as #rrggbb in small letters.
        QCOMPARE(seen, (QStringList{"Legenda", "Ordem de Compra", "#000000 Aguardando Aprovação", "#0000ff Em Aprovação",
                                    "#800080 Em Aprovação com Itens Não Aprovado", "#ff0000 Não Aprovado",
                                    "Itens da Compra", "#000000 Aprovado", "#ff0000 Não Aprovado"}));
    }
};

static RegisterTest<SideScreensTest> registerSideScreens;

#include "tst_side_screens.moc"
