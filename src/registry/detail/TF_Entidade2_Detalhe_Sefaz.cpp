// The tax registry: the queries the detail and the customer role make, and the SEFAZ button.
#include "registry/detail/TF_Entidade2_Detalhe.h"

void TF_Entidade2_Detalhe::ligaSefaz()
{
}

void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const QString &, const QString &, double, double, TTipoConsulta)
{
}
