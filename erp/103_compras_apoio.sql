-- Who asks for purchases and what they are charged to. Personnel and general
-- ledger own these tables and may already have made them with more columns.

create table if not exists kavra_rh.funcionario (
  codigo_funcionario  numeric(10) primary key,
  nome                varchar(100) not null,
  username            varchar(128)
);
alter table kavra_rh.funcionario
  add column if not exists nome varchar(100),
  add column if not exists username varchar(128);

create table if not exists kavra_ger.empenho (
  codigo_empenho  numeric(10) primary key,
  descricao       varchar(100) not null
);

create table if not exists kavra_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) primary key,
  descricao            varchar(100) not null
);
