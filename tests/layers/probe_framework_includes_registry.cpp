// Must not build: the base forms see no screen built on them.
#include "registry/TF_Entidade2.h"
