#include "registry/BotaoLista.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace registry {

QToolButton *novoBotaoLista(QWidget *parent, const char *name, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton *novoBotaoBusca(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QHBoxLayout *linhaDeBotoes(std::initializer_list<QWidget *> botoes)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *b : botoes)
        l->addWidget(b);
    l->addStretch(1);
    return l;
}

} // namespace registry
