-- What purchases are charged to. General ledger owns these tables and may
-- already have made them with more columns. The requesters are the registry's
-- employees (kavra_rh.funcionario).

create table if not exists kavra_ger.empenho (
  codigo_empenho  numeric(10) primary key,
  descricao       varchar(100) not null
);

create table if not exists kavra_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) primary key,
  descricao            varchar(100) not null
);
