// The postal code: its exit, search and register.
#include "registry/detail/TF_Entidade2_Detalhe.h"

void TF_Entidade2_Detalhe::ligaCep()
{
}
