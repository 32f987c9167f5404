-- Suppliers as the purchasing screens read them, and the view that tells
-- whether a supplier has a registry record.
--
-- The registry owns kavra_ven.entidade and the supplier role owns
-- kavra_mat.fornecedor; either may already exist with more columns. Only the
-- columns purchasing reads are made here, and only when missing.

create table if not exists kavra_ven.entidade (
  id_entidade      numeric(12) primary key,
  codigo_entidade  numeric(10) not null,
  nome             varchar(100) not null,
  tipo_pessoa      varchar(1),
  cpf_cnpj         varchar(20),
  data_cadastro    date,
  ativa            numeric(1) default 1 not null
);
alter table kavra_ven.entidade
  add column if not exists codigo_entidade numeric(10),
  add column if not exists data_cadastro date,
  add column if not exists ativa numeric(1) default 1;

create sequence if not exists kavra_mat.sq_codigo_fornecedor;
create table if not exists kavra_mat.fornecedor (
  codigo_fornecedor  numeric(10) primary key,
  id_entidade        numeric(12) unique references kavra_ven.entidade,
  razao_social       varchar(100) not null,
  nome_fantasia      varchar(60),
  nome_vendedor      varchar(60),
  cidade             varchar(60),
  uf                 varchar(2),
  fone               varchar(20),
  cgc                varchar(18)
);
alter table kavra_mat.fornecedor
  add column if not exists id_entidade numeric(12),
  add column if not exists razao_social varchar(100),
  add column if not exists nome_fantasia varchar(60),
  add column if not exists nome_vendedor varchar(60),
  add column if not exists cidade varchar(60),
  add column if not exists uf varchar(2),
  add column if not exists fone varchar(20),
  add column if not exists cgc varchar(18);

-- A row only for a supplier with a registry record, active or not.
create or replace view kavra_mat.v_fornecedor as
  select f.*, e.codigo_entidade, e.ativa
    from kavra_mat.fornecedor f
    join kavra_ven.entidade e on e.id_entidade = f.id_entidade;
