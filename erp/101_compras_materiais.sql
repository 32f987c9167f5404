-- Materials with their families and groups, the units suppliers sell them in,
-- warehouses and the stock balances per warehouse.

create table kavra_mat.familia (
  codigo_familia  numeric(6) primary key,
  nome            varchar(60) not null
);

create table kavra_mat.grupo (
  codigo_familia  numeric(6) not null references kavra_mat.familia,
  codigo_grupo    numeric(6) not null,
  nome            varchar(60) not null,
  primary key (codigo_familia, codigo_grupo)
);

create table kavra_mat.material (
  codigo_material        numeric(10) primary key,
  nome                   varchar(100) not null,
  codigo_unidade_medida  varchar(6) not null,
  codigo_familia         numeric(6) not null,
  codigo_grupo           numeric(6) not null,
  estoque_minimo         numeric(15,4) default 0 not null,
  lead_time              numeric(4),        -- days
  foreign key (codigo_familia, codigo_grupo) references kavra_mat.grupo
);
create index material_grupo on kavra_mat.material (codigo_familia, codigo_grupo);

-- The supplier's own unit and code for a material. The supplier sub-forms own
-- this table and may have made it already with more columns.
create sequence if not exists kavra_mat.sq_material_fornecedor;
create table if not exists kavra_mat.material_fornecedor (
  sequencial_material_fornecedor  numeric(12) primary key,
  codigo_fornecedor               numeric(10) not null,
  codigo_material                 numeric(10) not null,
  codigo_unidade_medida           varchar(6),
  codigo_material_fornecedor      varchar(40),
  constraint mat0166_0001 unique (codigo_fornecedor, codigo_material)
);
alter table kavra_mat.material_fornecedor
  add column if not exists codigo_unidade_medida varchar(6);

create table kavra_mat.almoxarifado (
  codigo_almoxarifado  numeric(6) primary key,
  codigo_empresa       numeric(6) not null references kavra_fis.empresa,
  descricao            varchar(60) not null
);
create index almoxarifado_empresa on kavra_mat.almoxarifado (codigo_empresa);

-- One row per warehouse, material and balance date: what came in and went out
-- since the previous balance, and the balance itself.
create table kavra_mat.saldo_estoque (
  codigo_material      numeric(10) not null references kavra_mat.material,
  codigo_almoxarifado  numeric(6) not null references kavra_mat.almoxarifado,
  data_saldo           date not null,
  quantidade_entrada   numeric(15,4) default 0 not null,
  quantidade_saida     numeric(15,4) default 0 not null,
  quantidade_saldo     numeric(15,4) not null,
  primary key (codigo_material, codigo_almoxarifado, data_saldo)
);
