// The base forms driven with the keyboard: Enter by form and focused control
// (and never a default button), Esc from nested controls, one close decision,
// the OK and cancel results of the dialog frames.
#include "CompanyNameEdit.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "framework/TDetail_Form.h"
#include "framework/TFilter.h"
#include "framework/TFilter5.h"
#include "framework/TF_Global_Form.h"
#include "framework/TF_Global_Form5.h"
#include "framework/TF_Print_Form.h"
#include "framework/TF_Single_Form.h"
#include "framework/TF_Single_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Drives the different kinds of base form with one set of controls and checks where the focus, the
// text and the dialog result end up. A test makes a form, fills its client area, waits until it is
// the active window and then sends keys or clicks. The outcome is read from the widgets themselves
// and from signal spies attached before the action. The grid's query and model are made anew
// around each test, and the form is kept in a member so that cleanup can destroy it ahead of the
// data it displays.
enum class Kind { Single, Single5, Print, Filter, Filter5, Global, Global5, Detail };
enum class Focus { Edit, Memo, GridMiddle, GridLast, Nothing };

std::unique_ptr<framework::BaseForm> makeForm(Kind kind)
{
    switch (kind) {
    case Kind::Single: return std::make_unique<TF_Single_Form>();
    case Kind::Single5: return std::make_unique<TF_Single_Form5>();
    case Kind::Print: return std::make_unique<TF_Print_Form>();
    case Kind::Filter: return std::make_unique<TFilter>();
    case Kind::Filter5: return std::make_unique<TFilter5>();
    case Kind::Global: return std::make_unique<TF_Global_Form>();
    case Kind::Global5: return std::make_unique<TF_Global_Form5>();
    case Kind::Detail: return std::make_unique<TDetail_Form>();
    }
    // Reached only by a value outside the enum. A new Kind without a case would end up here too,
    // and build() would then dereference the null form.
    return nullptr;
}

// A form whose close question the test answers.
class GuardedForm : public TF_Single_Form {
public:
    // Starts out refusing, so a test can try several ways of closing one form before letting it
    // go.
    bool mayClose = false;
    // Counts refused questions as well as granted ones, so a way of closing that asked twice would
    // show in the total.
    int asked = 0;

protected:
    bool canClose() override
    {
        ++asked;
        return mayClose;
    }
};

} // namespace

class BaseFormsTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<db::Query> m_query;
    // Built on the raw pointer held by m_query, so it has to be destroyed before the query.
    std::unique_ptr<ui::DatasetModel> m_model;
    std::unique_ptr<framework::BaseForm> m_form;
    // This pointer and the three below are set by build() and belong to the form through their Qt
    // parents. They dangle once m_form is reset, so a test has to call build() before using them.
    QLineEdit *m_edit1 = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    ui::DataGrid *m_grid = nullptr;
    QPushButton *m_default = nullptr;
    int m_defaultClicks = 0;

    // Edit1, Memo1 and DBGrid1 (three columns) inside a group box, then Edit2
    // and a default push button, which Enter must never click.
    void build(framework::BaseForm *form)
    {
        auto *layout = new QVBoxLayout(form->clientArea());
        // The box puts the three controls one parent further from the form, so a key they leave
        // alone has to climb through it to get there.
        auto *box = new QGroupBox(form->clientArea());
        auto *inner = new QVBoxLayout(box);
        // Qt's tab chain follows the order of construction, so creating Edit1, Memo1 and DBGrid1
        // in this order is what makes the memo the control after the edit.
        inner->addWidget(m_edit1 = new QLineEdit(box));
        m_edit1->setObjectName(QStringLiteral("Edit1"));
        inner->addWidget(m_memo = new QPlainTextEdit(box));
        m_memo->setObjectName(QStringLiteral("Memo1"));
        inner->addWidget(m_grid = new ui::DataGrid(box));
        m_grid->setObjectName(QStringLiteral("DBGrid1"));
        m_grid->setDatasetModel(m_model.get());
        layout->addWidget(box);
        auto *edit2 = new QLineEdit(form->clientArea());
        edit2->setObjectName(QStringLiteral("Edit2"));
        layout->addWidget(edit2);
        m_default = new QPushButton(QStringLiteral("Default"), form->clientArea());
        // In a plain QDialog, Enter in a line edit clicks the default button. Having one here
        // makes that visible as a count above zero.
        m_default->setDefault(true);
        connect(m_default, &QPushButton::clicked, this, [this] { ++m_defaultClicks; });
        layout->addWidget(m_default);
        form->resize(600, 500);
    }

private slots:
    void init()
    {
        // QtTest calls this init() alone, so the base set-up has to be run by hand, and cleanup()
        // does the same with the base clean-up at its end.
        ScreenTest::init();
        m_query = std::make_unique<db::Query>();
        m_query->setSql(QStringLiteral("select 1 as a, 'x' as b, 2 as c union all select 2, 'y', 3"));
        m_query->open();
        m_model = std::make_unique<ui::DatasetModel>(m_query.get());
        const auto column = [](const char *field) {
            return ui::GridColumn{QString::fromLatin1(field), QString::fromLatin1(field).toUpper(), 80, Qt::AlignLeft, QString(), true};
        };
        m_model->setColumns({column("a"), column("b"), column("c")});
        // One test object serves all the data rows, so a click counted in one would otherwise
        // carry over into the next.
        m_defaultClicks = 0;
    }
    void cleanup()
    {
        // The reverse of the order of creation: the form's grid uses the model, and the model uses
        // the query.
        m_form.reset();
        m_model.reset();
        m_query.reset();
        ScreenTest::cleanup();
    }

    void enter_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<QString>("focusAfter"); // empty: no control has the focus
        QTest::addColumn<QString>("memoAfter");
        QTest::addColumn<int>("columnAfter"); // -1: not a grid case

        const QString grid = QStringLiteral("DBGrid1"), memo = QStringLiteral("Memo1"), edit = QStringLiteral("Edit1");
        const QString newLine = QStringLiteral("\n");
        struct Form {
            const char *name;
            Kind kind;
            // True where Enter in the memo stays there and adds a line, false where the form takes
            // the key and moves the focus on to the grid.
            bool memoTakesEnter;
            // True where Enter with nothing focused leaves it so, false where it puts the focus in
            // Edit1.
            bool quietWithoutFocus;
        };
        const Form forms[] = {{"Single", Kind::Single, false, false},   {"Single5", Kind::Single5, true, false},
                              {"Print", Kind::Print, false, false},     {"Filter", Kind::Filter, true, false},
                              {"Filter5", Kind::Filter5, false, true}};
        for (const Form &f : forms) {
            QTest::addRow("%s, edit", f.name) << f.kind << Focus::Edit << memo << QString() << -1;
            if (f.memoTakesEnter)
                QTest::addRow("%s, memo", f.name) << f.kind << Focus::Memo << memo << newLine << -1;
            else
                QTest::addRow("%s, memo", f.name) << f.kind << Focus::Memo << grid << QString() << -1;
            QTest::addRow("%s, grid middle column", f.name) << f.kind << Focus::GridMiddle << grid << QString() << 2;
            // Enter steps through the columns and wraps: from the middle, index 1, to 2, and from
            // the last, index 2, back to 0. The focus stays in the grid both times.
            QTest::addRow("%s, grid last column", f.name) << f.kind << Focus::GridLast << grid << QString() << 0;
            QTest::addRow("%s, nothing focused", f.name)
                << f.kind << Focus::Nothing << (f.quietWithoutFocus ? QString() : edit) << QString() << -1;
        }
        // Without key preview Enter goes to the control alone.
        for (const auto &[name, kind] : {std::pair{"Global", Kind::Global}, std::pair{"Global5", Kind::Global5},
                                         std::pair{"Detail", Kind::Detail}}) {
            QTest::addRow("%s, edit", name) << kind << Focus::Edit << edit << QString() << -1;
            QTest::addRow("%s, memo", name) << kind << Focus::Memo << memo << newLine << -1;
            // The column still moves from 1 to 2 here, so this step is the grid's own work and
            // does not depend on the form seeing the key first.
            QTest::addRow("%s, grid middle column", name) << kind << Focus::GridMiddle << grid << QString() << 2;
        }
    }

    void enter()
    {
        QFETCH(Kind, kind);
        QFETCH(Focus, focus);
        QFETCH(QString, focusAfter);
        QFETCH(QString, memoAfter);
        QFETCH(int, columnAfter);

        m_form = makeForm(kind);
        build(m_form.get());
        // Attached before the form is shown, so that any closing up to the end of the test is
        // counted.
        QSignalSpy finished(m_form.get(), &QDialog::finished);
        QVERIFY(showActive(m_form.get()));
        // Stays the form itself when nothing is to be focused, and the key is then sent straight
        // to the form.
        QWidget *target = m_form.get();
        switch (focus) {
        case Focus::Edit: target = m_edit1; break;
        case Focus::Memo: target = m_memo; break;
        case Focus::GridMiddle:
        case Focus::GridLast:
            target = m_grid;
            m_grid->setCurrentIndex(m_model->index(0, focus == Focus::GridMiddle ? 1 : 2));
            break;
        case Focus::Nothing:
            // Showing the form may already have given a control the focus, so it is taken away
            // again.
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            break;
        }
        if (target != m_form.get())
            target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus == Focus::Nothing ? nullptr : target);

        QTest::keyClick(target, Qt::Key_Return);

        QWidget *focused = QApplication::focusWidget();
        // No focus is read as an empty name, which is how the data rows write it.
        QCOMPARE(focused ? focused->objectName() : QString(), focusAfter);
        QCOMPARE(m_memo->toPlainText(), memoAfter);
        if (columnAfter >= 0)
            QCOMPARE(m_grid->selectedColumn(), columnAfter);
        // Enter accepted nothing and clicked nothing.
        QCOMPARE(m_defaultClicks, 0);
        QVERIFY(m_form->isVisible());
        QCOMPARE(finished.count(), 0);
    }

    void escapeFromANestedControlCloses_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("Single") << Kind::Single;
        QTest::newRow("Single5") << Kind::Single5;
        QTest::newRow("Print") << Kind::Print;
        QTest::newRow("Filter") << Kind::Filter;
        QTest::newRow("Filter5") << Kind::Filter5;
        QTest::newRow("Detail") << Kind::Detail;
    }

    void escapeFromANestedControlCloses()
    {
        QFETCH(Kind, kind);
        m_form = makeForm(kind);
        build(m_form.get());
        // A single signal is expected, so a close path that ran the rejection twice would fail as
        // surely as one that skipped it.
        QSignalSpy rejected(m_form.get(), &QDialog::rejected);
        QVERIFY(showActive(m_form.get()));
        m_edit1->setFocus();
        QTRY_VERIFY(m_edit1->hasFocus());
        QTest::keyClick(m_edit1, Qt::Key_Escape);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(m_form->result(), int(QDialog::Rejected));
    }

    // Four ways out are refused in turn: Esc, the B_Sair button, reject() and close(). Each must
    // ask exactly once, which gives 4, and the form must survive them all. The fifth attempt is
    // allowed and gives the one finished signal.
    void everyWayOfClosingAsksTheSameQuestion()
    {
        auto *form = new GuardedForm;
        m_form.reset(form);
        build(form);
        QVERIFY(showActive(form));
        m_edit1->setFocus();
        QTRY_VERIFY(m_edit1->hasFocus());

        QTest::keyClick(m_edit1, Qt::Key_Escape);
        QTest::mouseClick(form->B_Sair, Qt::LeftButton);
        form->reject();
        form->close();
        QCOMPARE(form->asked, 4);
        QVERIFY(form->isVisible());

        form->mayClose = true;
        QSignalSpy finished(form, &QDialog::finished);
        QTest::keyClick(m_edit1, Qt::Key_Escape);
        QCOMPARE(form->asked, 5);
        QVERIFY(!form->isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    // The OK button of this filter ends with Rejected, so its caller cannot tell OK from cancel by
    // the dialog result. SpeedButton2 of TFilter5 does accept, as the next test shows.
    void filterButtonsEndWithTheCancelResult()
    {
        auto *form = new TFilter;
        m_form.reset(form);
        build(form);
        QVERIFY(showActive(form));
        QSignalSpy finished(form, &QDialog::finished);
        QTest::mouseClick(form->B_OK, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void filter5OkWritesTheFieldBeingTypedThenAccepts()
    {
        auto *form = new TFilter5;
        m_form.reset(form);
        // Lives on the stack, so it is gone before cleanup() destroys the form whose client area
        // it was given. It also has to leave a layout there, since the next line adds to it.
        CompanyNameEdit razao(form->clientArea());
        form->clientArea()->layout()->addWidget(new QLineEdit(form->clientArea()));
        int exits = 0;
        razao.edit->setOnExit([&exits] { ++exits; });
        QVERIFY(showActive(form));
        QVERIFY(razao.type(QStringLiteral("COOPERATIVA NOVA")));

        QSignalSpy accepted(form, &QDialog::accepted);
        // Clicked while the text is still being typed. The value has to be stored before the form
        // accepts, or a caller acting on the result would read the old one.
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);

        QCOMPARE(accepted.count(), 1);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(razao.stored(), QStringLiteral("COOPERATIVA NOVA"));
        // Both the button's write and the loss of focus on closing could run the exit handler, yet
        // it must run once.
        QCOMPARE(exits, 1);
    }
};

static RegisterTest<BaseFormsTest> registerBaseForms;

#include "tst_base_forms.moc"
