-- Purchasing parameters per company and the approvers' tiers.

create schema if not exists pkg_alcada;

-- utiliza_alcada_minimo 1 makes the approval list hide orders below the
-- approver's minimum. assinaturas_necessarias is how many signatures (steps
-- other than the buyer's own, priority 1) complete an order.
create table kavra_mat.parametro_materiais (
  codigo_empresa           numeric(6) primary key references kavra_fis.empresa,
  utiliza_alcada_minimo    numeric(1) default 0 not null
                           constraint parametro_materiais_minimo_ck check (utiliza_alcada_minimo in (0, 1)),
  assinaturas_necessarias  numeric(2) default 1 not null
                           constraint parametro_materiais_assinaturas_ck check (assinaturas_necessarias >= 1)
);

-- An approver's tier in a company: the priority his signature carries and the
-- range of order values he may decide.
create table kavra_mat.alcada_aprovacao (
  codigo_empresa  numeric(6) not null references kavra_fis.empresa,
  username        varchar(128) not null,
  prioridade      numeric(2) not null
                  constraint alcada_aprovacao_prioridade_ck check (prioridade >= 2),
  valor_minimo    numeric(15,2) default 0 not null,
  valor_limite    numeric(15,2) not null,
  primary key (codigo_empresa, username),
  constraint alcada_aprovacao_faixa_ck check (valor_minimo >= 0 and valor_limite >= valor_minimo)
);

-- Currencies and indexes an order's values are expressed in.
create table if not exists kavra_fin.indice (
  codigo_indice  numeric(6) primary key,
  descricao      varchar(60) not null
);
