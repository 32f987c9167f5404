// The grid over a query read in batches, several rows chosen at once, and
// columns that show and take captions for stored codes; clicked, typed and
// scrolled as a user does, on the real server.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace db;
using ui::DataGrid;
using ui::DatasetModel;
using ui::GridColumn;

namespace {

constexpr int rows = 500;
constexpr int batch = 50;

const QList<ui::PickItem> phoneTypes{{QStringLiteral("PR"), QStringLiteral("Principal")},
                                     {QStringLiteral("CO"), QStringLiteral("Comercial")},
                                     {QStringLiteral("CE"), QStringLiteral("Celular")}};

} // namespace

class GridRowsTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<Query> m_query;
    std::unique_ptr<UpdateSql> m_update;
    std::unique_ptr<Query> m_mailTypes;
    std::unique_ptr<DatasetModel> m_model;
    std::unique_ptr<QWidget> m_form;
    DataGrid *m_grid = nullptr;

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        m_grid->scrollTo(m_model->index(row, 0));
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, m_grid->visualRect(m_model->index(row, 0)).center());
    }

    // Scrolls to the end of what the grid has, as a user dragging the bar down.
    void scrollToTheEnd()
    {
        QScrollBar *bar = m_grid->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }

    QString cell(int row, int column) const { return m_model->index(row, column).data().toString(); }

private slots:
    void init()
    {
        ScreenTest::init();
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_telefone (id numeric primary key, tipo varchar(2), numero numeric(12), tipo_mail varchar(2));"
            "insert into kavra.teste_telefone select g, (array['PR','CO','CE'])[1 + g % 3], 30250000 + g,"
            " (array['FA','CO'])[1 + g % 2] from generate_series(1, %1) g;"
            "update kavra.teste_telefone set tipo = 'ZZ' where id = 4;"
            "grant all on kavra.teste_telefone to kavra_user").arg(rows));
        m_query = std::make_unique<Query>();
        m_query->setSql(QStringLiteral("select id, tipo, numero, tipo_mail from kavra.teste_telefone order by id"));
        m_query->setCachedUpdates(true);
        m_query->setFetchBatch(batch);
        m_update = std::make_unique<UpdateSql>();
        m_update->setModifySql(QStringLiteral(
            "update kavra.teste_telefone set tipo = :tipo, numero = :numero, tipo_mail = :tipo_mail where id = :OLD_id"));
        m_query->setUpdateObject(m_update.get());
        m_mailTypes = std::make_unique<Query>();
        m_mailTypes->setSql(QStringLiteral("select codigo, descricao from kavra_ven.v_tipo_email order by codigo"));
        m_mailTypes->open();

        m_model = std::make_unique<DatasetModel>(m_query.get());
        checkModel(m_model.get());
        GridColumn type{QStringLiteral("tipo"), QStringLiteral("Tipo"), 100};
        type.pickList = phoneTypes;
        GridColumn number{QStringLiteral("numero"), QStringLiteral("Número"), 100, Qt::AlignRight};
        number.validate = [](const QVariant &v) {
            if (v.toString().size() < 8)
                throw core::Error(QStringLiteral("Campo Telefone, obrigatório ter no mínimo 8 dígitos!"));
        };
        GridColumn mail{QStringLiteral("tipo_mail"), QStringLiteral("Tipo E-Mail"), 120};
        mail.lookup = {m_mailTypes.get(), QStringLiteral("codigo"), QStringLiteral("descricao")};
        m_model->setColumns({{QStringLiteral("id"), QStringLiteral("Id"), 50, Qt::AlignRight, QString(), true, {}, {}, true},
                             type, number, mail});
        m_form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_form.get());
        layout->addWidget(m_grid = new DataGrid);
        m_grid->setDatasetModel(m_model.get());
        m_query->open();
        m_form->resize(420, 300);
        QVERIFY(showActive(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_model.reset();
        m_query.reset();
        m_mailTypes.reset();
        m_update.reset();
        ScreenTest::cleanup();
    }

    // ---- batches

    void theFirstPageComesWithoutTheRest()
    {
        QVERIFY(!m_query->allFetched());
        QVERIFY(m_model->rowCount() >= batch);
        QVERIFY(m_model->rowCount() < rows);
        QCOMPARE(m_model->rowCount(), m_query->recordCount());
        QCOMPARE(cell(0, 0), QStringLiteral("1"));
        QVERIFY(m_grid->rowViewportPosition(0) >= 0);
    }

    void scrollingDownBringsTheRest()
    {
        for (int i = 0; i < rows / batch + 2 && !m_query->allFetched(); ++i)
            scrollToTheEnd();
        QVERIFY(m_query->allFetched());
        QCOMPARE(m_model->rowCount(), rows);
        QCOMPARE(cell(rows - 1, 0), QString::number(rows));
    }

    void theCurrentRowAndSelectionStayWhileRowsArrive()
    {
        m_grid->setMultiSelect(true);
        clickRow(3);
        clickRow(6, Qt::ControlModifier);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{3, 6}));
        QCOMPARE(m_query->currentRow(), 6);
        int scrolls = 0;
        m_query->afterScroll = [&scrolls](Query &) { ++scrolls; };
        const int before = m_model->rowCount();
        scrollToTheEnd();
        scrollToTheEnd();
        QVERIFY(m_model->rowCount() > before);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{3, 6}));
        QCOMPARE(m_grid->currentIndex().row(), 6);
        QCOMPARE(m_query->currentRow(), 6);
        QCOMPARE(scrolls, 0);
    }

    // While the query holds its controls still the views see no new row;
    // enabling shows them at once.
    void heldControlsKeepTheRowCountStill()
    {
        const int before = m_model->rowCount();
        m_query->disableControls();
        m_query->fetchMore();
        QVERIFY(!m_model->canFetchMore({}));
        QCOMPARE(m_model->rowCount(), before);
        m_query->enableControls();
        QCOMPARE(m_model->rowCount(), m_query->recordCount());
        QVERIFY(m_model->rowCount() > before);
    }

    // ---- several rows

    void ctrlAndShiftChooseSeveralRows()
    {
        m_grid->setMultiSelect(true);
        clickRow(1);
        clickRow(4, Qt::ShiftModifier);
        clickRow(8, Qt::ControlModifier);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{1, 2, 3, 4, 8}));
        clickRow(3, Qt::ControlModifier);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{1, 2, 4, 8}));
        // A move of the query by code chooses its row alone.
        m_query->setCurrentRow(10);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{10}));
        m_grid->setMultiSelect(false);
        clickRow(2);
        clickRow(5, Qt::ControlModifier);
        QCOMPARE(m_grid->selectedRows(), (QList<int>{5}));
    }

    // ---- captions for codes

    void codesShowTheirCaptions()
    {
        QCOMPARE(cell(0, 1), QStringLiteral("Comercial")); // id 1: CO
        QCOMPARE(cell(1, 1), QStringLiteral("Celular"));
        QCOMPARE(cell(2, 1), QStringLiteral("Principal"));
        QCOMPARE(cell(3, 1), QString()); // ZZ is no choice
        QCOMPARE(cell(0, 3), QStringLiteral("Comercial")); // the e-mail types' list
        QCOMPARE(cell(1, 3), QStringLiteral("Faturamento"));
        m_mailTypes->setSql(QStringLiteral("select codigo, 'Tipo ' || codigo as descricao from kavra_ven.v_tipo_email"));
        m_mailTypes->close();
        m_mailTypes->open();
        QCOMPARE(cell(1, 3), QStringLiteral("Tipo FA"));
        QCOMPARE(m_model->index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("CO"));
    }

    void aReadOnlyGridEditsNothing()
    {
        QVERIFY(!(m_model->flags(m_model->index(0, 1)) & Qt::ItemIsEditable));
        clickRow(0);
        QTest::keyClick(m_grid, Qt::Key_F2);
        QCOMPARE(m_grid->findChild<QComboBox *>(), nullptr);
        QCOMPARE(m_query->state(), DataSetState::Browse);
    }

    // A code is edited by choosing its caption; leaving the row posts it.
    void aCaptionChosenStoresItsCode()
    {
        m_grid->setEditable(true);
        QVERIFY(!(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable)); // the read-only column
        m_grid->setCurrentIndex(m_model->index(0, 1));
        QTest::keyClick(m_grid, Qt::Key_F2);
        auto *box = m_grid->findChild<QComboBox *>();
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("Comercial"));
        QTest::keyClick(box, Qt::Key_Down); // "Celular"
        QTRY_COMPARE(m_query->fieldByName(QStringLiteral("tipo")).asString(), QStringLiteral("CE"));
        QCOMPARE(m_query->state(), DataSetState::Edit);
        QCOMPARE(cell(0, 1), QStringLiteral("Celular"));

        QTRY_VERIFY(!m_grid->findChild<QComboBox *>()); // the first editor is gone
        m_grid->setCurrentIndex(m_model->index(0, 3));
        QTest::keyClick(m_grid, Qt::Key_F2);
        box = m_grid->findChild<QComboBox *>();
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("Comercial"));
        QTest::keyClick(box, Qt::Key_Up); // before "Comercial": "Cobrança" (CB)
        QTRY_COMPARE(m_query->fieldByName(QStringLiteral("tipo_mail")).asString(), QStringLiteral("CB"));

        clickRow(5);
        QCOMPARE(m_query->state(), DataSetState::Browse);
        QVERIFY(m_query->updatesPending());
        m_query->applyUpdates();
        QCOMPARE(database().valueAdmin(QStringLiteral("select tipo || tipo_mail from kavra.teste_telefone where id = 1")).toString(),
                 QStringLiteral("CECB"));
    }

    void aTypedValueGoesThroughTheFieldAndTheColumnsCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message"); // empty: taken
        QTest::newRow("a number") << "44998877" << "44998877" << "";
        QTest::newRow("too short for the column") << "1234567" << "30250001"
                                                  << "Campo Telefone, obrigatório ter no mínimo 8 dígitos!";
        QTest::newRow("no number") << "4499abcd" << "30250001" << "número";
    }
    void aTypedValueGoesThroughTheFieldAndTheColumnsCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        m_grid->setEditable(true);
        m_grid->setCurrentIndex(m_model->index(0, 2));
        QTest::keyClick(m_grid, Qt::Key_F2);
        auto *edit = m_grid->findChild<QLineEdit *>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("30250001"));
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_query->fieldByName(QStringLiteral("numero")).asString(), stored);
        if (message.isEmpty()) {
            QVERIFY(ui::MessageService::shown().isEmpty());
            QCOMPARE(m_query->state(), DataSetState::Edit);
        } else {
            QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
            QVERIFY2(ui::MessageService::last().text.contains(message), qPrintable(ui::MessageService::last().text));
        }
    }
};

QTEST_MAIN(GridRowsTest)
#include "tst_grid_rows.moc"
