#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"

#include <QTest>
#include <QVBoxLayout>

// The current company's record in cached updates and a DBEdit bound to its
// RAZAO_SOCIAL, laid out in a form's area: a field a user is typing in.
struct CompanyNameEdit {
    db::Query query;
    db::DataSource source{nullptr, &query};
    ui::DBEdit *edit = nullptr;

    explicit CompanyNameEdit(QWidget *area)
    {
        query.setSql(QStringLiteral("select codigo_empresa, razao_social from kavra_fis.empresa where codigo_empresa = 1"));
        query.setCachedUpdates(true);
        query.open();
        auto *layout = new QVBoxLayout(area);
        layout->addWidget(edit = new ui::DBEdit(area));
        edit->setObjectName(QStringLiteral("DBEdit1"));
        edit->setDataSource(&source, QStringLiteral("RAZAO_SOCIAL"));
    }

    // Types over what the editor shows, as a user would; false when it never got the focus.
    [[nodiscard]] bool type(const QString &text)
    {
        edit->setFocus();
        if (!QTest::qWaitFor([this] { return edit->hasFocus(); }))
            return false;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        return true;
    }

    QString stored() { return query.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(); }
};
