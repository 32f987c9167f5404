// Data entry: the legal-form switch, the field exits and their checks.
#include "registry/detail/TF_Entidade2_Detalhe.h"

bool TF_Entidade2_Detalhe::ValidaTelefone(int, const QString &, const QString &)
{
    return true;
}
