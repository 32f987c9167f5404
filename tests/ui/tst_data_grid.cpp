// The grid over a query and the data-aware numeric and date edits, driven with
// the keyboard and the mouse on the real server.
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestFiles.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/ui/DatasetModel.h"
#include "platform/db/Query.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBNumericEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/GridLocalizer.h"
#include "platform/ui/GridStyles.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace db;
using namespace ui;
using core::Abort;
using core::Error;

class DataGridTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<Query> m_query;
    std::unique_ptr<DatasetModel> m_model;
    std::unique_ptr<QWidget> m_form;
    ui::DataGrid *m_grid = nullptr;

private slots:
    void init()
    {
        ScreenTest::init();
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_ordem (numero numeric primary key, fornecedor varchar(40), valor numeric(12,2), emissao timestamp);"
            "insert into kavra.teste_ordem values (1, 'Agro Sul', 1500, '2025-02-01'), (2, 'Sementes Norte', 250.5, '2025-02-03'),"
            " (3, 'Adubos Leste', 10, '2025-02-05');"
            "grant all on kavra.teste_ordem to kavra_user"));
        m_query = std::make_unique<Query>();
        m_query->setSql(QStringLiteral("select * from kavra.teste_ordem order by numero"));
        m_query->setCachedUpdates(true);
        m_model = std::make_unique<DatasetModel>(m_query.get());
        checkModel(m_model.get());
        m_model->setColumns({{QStringLiteral("numero"), QStringLiteral("Número"), 60, Qt::AlignRight, QString(), true},
                             {QStringLiteral("fornecedor"), QStringLiteral("Fornecedor"), 160, Qt::AlignLeft, QString(), true},
                             {QStringLiteral("valor"), QStringLiteral("Valor"), 90, Qt::AlignRight, QStringLiteral(",0.00"), true}});
        m_form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_form.get());
        m_grid = new ui::DataGrid;
        m_grid->setObjectName(QStringLiteral("DBGrid1"));
        layout->addWidget(m_grid);
        m_grid->setDatasetModel(m_model.get());
        m_query->open();
        m_form->resize(500, 300);
        QVERIFY(showActive(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_model.reset();
        m_query.reset();
        ScreenTest::cleanup();
    }

    void gridAndQueryFollowEachOther()
    {
        QCOMPARE(m_grid->currentIndex().row(), 0);
        m_query->last();
        QCOMPARE(m_grid->currentIndex().row(), 2);
        int scrolls = 0;
        m_query->afterScroll = [&scrolls](Query &) { ++scrolls; };
        m_grid->setFocus();
        QTest::keyClick(m_grid, Qt::Key_Up);
        QCOMPARE(m_query->currentRow(), 1);
        QCOMPARE(scrolls, 1);
        const QRect cell = m_grid->visualRect(m_model->index(0, 1));
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_query->fieldByName(QStringLiteral("fornecedor")).asString(), QStringLiteral("Agro Sul"));
        // Whole rows are selected.
        QCOMPARE(m_grid->selectionModel()->selectedIndexes().size(), 3);
    }

    void deletingAndCancellingKeepGridAndQueryTogether()
    {
        int scrolls = 0;
        m_query->afterScroll = [&scrolls](Query &) { ++scrolls; };
        m_query->deleteRecord(); // "Agro Sul"
        QCOMPARE(m_query->fieldByName(QStringLiteral("fornecedor")).asString(), QStringLiteral("Sementes Norte"));
        QCOMPARE(m_grid->currentIndex().row(), m_query->currentRow());
        QCOMPARE(scrolls, 1);
        m_query->insert();
        m_query->cancel();
        QCOMPARE(m_query->fieldByName(QStringLiteral("fornecedor")).asString(), QStringLiteral("Sementes Norte"));
        QCOMPARE(m_grid->currentIndex().row(), m_query->currentRow());
    }

    void clickingAwayFromANewRowLandsOnTheClickedRecord()
    {
        m_query->insert(); // an empty new row at the top, dropped when left
        const QRect cell = m_grid->visualRect(m_model->index(3, 1)); // "Adubos Leste"
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_query->recordCount(), 3);
        QCOMPARE(m_query->fieldByName(QStringLiteral("fornecedor")).asString(), QStringLiteral("Adubos Leste"));
        QCOMPARE(m_grid->currentIndex().row(), m_query->currentRow());
    }

    void enterMovesTheSelectedColumnAndWraps()
    {
        m_grid->setFocus();
        QCOMPARE(m_grid->selectedColumn(), 0);
        QTest::keyClick(m_grid, Qt::Key_Return);
        QCOMPARE(m_grid->selectedColumn(), 1);
        QTest::keyClick(m_grid, Qt::Key_Enter);
        QCOMPARE(m_grid->selectedColumn(), 2);
        QTest::keyClick(m_grid, Qt::Key_Return);
        QCOMPARE(m_grid->selectedColumn(), 0);
        QCOMPARE(m_query->currentRow(), 0);
    }

    void titleClicksAndDoubleClicksAreReported()
    {
        QSignalSpy titles(m_grid, &ui::DataGrid::titleClicked);
        QSignalSpy doubles(m_grid, &ui::DataGrid::rowDoubleClicked);
        QHeaderView *header = m_grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first().at(1).toString(), QStringLiteral("valor"));
        const QRect cell = m_grid->visualRect(m_model->index(1, 0));
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubles.size(), 1);
        QCOMPARE(doubles.first().at(0).toInt(), 1);
    }

    void footerCountsAndSums()
    {
        m_grid->setFooter({{QStringLiteral("numero"), ui::FooterItem::Kind::Count, QStringLiteral("Total:,0")},
                           {QStringLiteral("valor"), ui::FooterItem::Kind::Sum, QStringLiteral(",0.00")}});
        QCOMPARE(m_grid->footerText(0), QStringLiteral("Total:3"));
        QCOMPARE(m_grid->footerText(2), QStringLiteral("1.760,50"));
        m_query->append();
        m_query->fieldByName(QStringLiteral("numero")).setAsInteger(4);
        m_query->fieldByName(QStringLiteral("valor")).setAsFloat(1000);
        m_query->post();
        QCOMPARE(m_grid->footerText(0), QStringLiteral("Total:4"));
        QCOMPARE(m_grid->footerText(2), QStringLiteral("2.760,50"));
        // Shown under the rows, inside the grid.
        const QWidget *footer = m_grid->findChild<QWidget *>(QStringLiteral("footer"));
        QVERIFY(footer && footer->isVisible());
        QVERIFY(m_grid->rect().contains(footer->geometry()));
        QVERIFY(footer->geometry().top() > m_grid->viewport()->geometry().bottom());
    }

    void styleSheetColours()
    {
        const QPalette p = m_grid->palette();
        QCOMPARE(p.color(QPalette::Active, QPalette::Highlight), ui::colorFromBgr(6956042));
        QCOMPARE(p.color(QPalette::Base), ui::colorFromBgr(15593713));
        QCOMPARE(p.color(QPalette::AlternateBase), QColor(Qt::white));
    }

    void boundNumericAndDateEdits()
    {
        auto *valor = new ui::DBNumericEdit;
        auto *emissao = new ui::DBDateEdit;
        auto *outro = new QLineEdit;
        m_form->layout()->addWidget(valor);
        m_form->layout()->addWidget(emissao);
        m_form->layout()->addWidget(outro);
        for (QWidget *w : {static_cast<QWidget *>(valor), static_cast<QWidget *>(emissao), static_cast<QWidget *>(outro)})
            w->show();
        DataSource source(nullptr, m_query.get());
        valor->setDataSource(&source, QStringLiteral("valor"));
        emissao->setDataSource(&source, QStringLiteral("emissao"));
        QCOMPARE(valor->Value(), 1500.0);
        QCOMPARE(emissao->date(), QDate(2025, 2, 1));

        valor->setFocus();
        valor->selectAll();
        QTest::keyClicks(valor, QStringLiteral("12.5"));
        QCOMPARE(m_query->state(), DataSetState::Edit);
        outro->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("valor")).asFloat(), 12.5);

        // An impossible date is refused at the editor; the field keeps its value.
        emissao->setFocus();
        emissao->selectAll();
        QTest::keyClicks(emissao, QStringLiteral("31022025"));
        outro->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("emissao")).asDateTime().date(), QDate(2025, 2, 1));
        emissao->setFocus();
        emissao->selectAll();
        QTest::keyClicks(emissao, QStringLiteral("28022025"));
        outro->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("emissao")).asDateTime().date(), QDate(2025, 2, 28));
    }

    // Code walking the rows holds the views still: they hear of no row until
    // the controls are enabled again, and then of all of them at once.
    void heldControlsKeepTheRowCountUntilEnabled()
    {
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
        m_query->disableControls();
        m_query->append();
        m_query->fieldByName(QStringLiteral("numero")).setAsInteger(4);
        m_query->post();
        m_query->append();
        m_query->fieldByName(QStringLiteral("numero")).setAsInteger(5);
        m_query->post();
        m_query->first();
        m_query->deleteRecord();
        QCOMPARE(m_query->recordCount(), 4);
        QCOMPARE(m_model->rowCount(), 3);
        m_grid->viewport()->repaint(); // painting meanwhile reads nothing past the rows
        QCOMPARE(inserted.size() + removed.size() + resets.size(), 0);
        m_query->enableControls();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserted.size() + removed.size(), 0);
        QCOMPARE(m_model->rowCount(), 4);
        QCOMPARE(m_model->index(3, 0).data().toString(), QStringLiteral("5"));
    }

    // A grid given another model follows that one only.
    void aGridFollowsOnlyItsLatestModel()
    {
        Query other;
        other.setSql(QStringLiteral("select * from kavra.teste_ordem order by numero desc"));
        other.open();
        DatasetModel otherModel(&other);
        otherModel.setColumns(m_model->columns());
        m_grid->setDatasetModel(m_model.get()); // the same model again
        m_grid->setDatasetModel(&otherModel);
        m_query->last();
        QCOMPARE(m_grid->currentIndex().row(), 0);
        other.next();
        QCOMPARE(m_grid->currentIndex().row(), 1);
        m_grid->setDatasetModel(m_model.get());
        QCOMPARE(m_grid->currentIndex().row(), 2);
    }

    void anEmptyGridSaysSoInTheTranslationsFileText()
    {
        m_query->close();
        m_query->setSql(QStringLiteral("select * from kavra.teste_ordem where numero < 0"));
        m_query->open();
        QCOMPARE(m_model->rowCount(), 0);
        QCOMPARE(ui::DataGrid::noDataText(), QStringLiteral("<Sem dados para exibir>"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traducao.ini"));
        QVERIFY(writeTestFile(path, "[Primeira]\nGridNoDataInfoText=<Nada>\n[Segunda]\nGridNoDataInfoText=<Nenhum registro>\n"));
        const ScopeExit unload([] { GridLocalizer::instance().clear(); });
        QVERIFY(GridLocalizer::instance().load(path, 1));
        QCOMPARE(ui::DataGrid::noDataText(), QStringLiteral("<Nenhum registro>"));
        m_grid->grab(); // painted without trouble
    }
};

QTEST_MAIN(DataGridTest)
#include "tst_data_grid.moc"
