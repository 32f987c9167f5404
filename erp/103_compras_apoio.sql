-- Who asks for purchases and what they are charged to. Personnel and general
-- ledger own these tables and may already have made them with more columns.

create table if not exists kavra_rh.funcionario (
  codigo_funcionario  numeric(10) primary key,
  nome                varchar(100) not null,
  username            varchar(128),
  tipo                varchar(2) default 'PR' not null,   -- 'PR' employee, 'TR' third party
  situacao            varchar(1) default 'A' not null     -- 'A' active, 'D' dismissed
);
alter table kavra_rh.funcionario
  add column if not exists nome varchar(100),
  add column if not exists username varchar(128),
  add column if not exists tipo varchar(2) default 'PR',
  add column if not exists situacao varchar(1) default 'A';

create table if not exists kavra_ger.empenho (
  codigo_empenho  numeric(10) primary key,
  descricao       varchar(100) not null
);

create table if not exists kavra_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) primary key,
  descricao            varchar(100) not null
);
