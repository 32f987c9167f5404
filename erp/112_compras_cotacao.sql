-- Offers and quotations of a purchase process, and the payment terms agreed
-- with each supplier.

create table kavra_mat.forma_pagamento (
  codigo_forma_pagamento  numeric(4) primary key,
  descricao               varchar(60) not null
);

create table kavra_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra  numeric(8) primary key,
  descricao                     varchar(100) not null
);

-- Offers typed in by the buyer. vencedor 'S' marks the winning offer.
create sequence kavra_mat.sq_proposta_compra;
create table kavra_mat.proposta_compra (
  sequencial_proposta_compra  numeric(12) primary key default nextval('kavra_mat.sq_proposta_compra'),
  ano_processo                numeric(4) not null,
  numero_processo             numeric(8) not null,
  codigo_material             numeric(10) not null references kavra_mat.material,
  codigo_fornecedor           numeric(10) not null,
  quantidade                  numeric(15,4),
  quantidade_compra           numeric(15,4),
  valor_unitario              numeric(15,4) default 0 not null,
  prazo_entrega               numeric(4),             -- days
  valor_frete                 numeric(15,2),
  percentual_ipi              numeric(7,4),
  marca                       varchar(60),
  credito_icms                numeric(15,2),
  debito_icms                 numeric(15,2),
  vencedor                    varchar(1) default 'N' not null
                              constraint proposta_compra_vencedor_ck check (vencedor in ('S', 'N')),
  justificativa               varchar(2000),
  valor_presente              numeric(15,4),
  valor_presente_integral     numeric(15,4),
  codigo_usuario              varchar(128),
  encargos_financeiro         numeric(15,4),
  tipo_frete                  varchar(1),             -- 'C' paid by the supplier, 'F' by us
  transportadora              varchar(60)
);
create index proposta_compra_processo on kavra_mat.proposta_compra (ano_processo, numero_processo, codigo_material);

-- Quotations sent to suppliers: one per process, one row per supplier asked,
-- one row per material and supplier.
create sequence kavra_mat.sq_cotacao_compra;
create table kavra_mat.cotacao_compra (
  id_cotacao_compra  numeric(12) primary key default nextval('kavra_mat.sq_cotacao_compra'),
  ano_processo       numeric(4) not null,
  numero_processo    numeric(8) not null
);
create index cotacao_compra_processo on kavra_mat.cotacao_compra (ano_processo, numero_processo);

create table kavra_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor  numeric(12) primary key default nextval('kavra_mat.sq_cotacao_compra'),
  id_cotacao_compra             numeric(12) not null references kavra_mat.cotacao_compra,
  codigo_fornecedor             numeric(10) not null,
  prazo_entrega                 numeric(4),
  valor_frete                   numeric(15,2),
  tipo_frete                    varchar(1),
  id_condicao_pagamento_compra  numeric(8) references kavra_mat.condicao_pagamento_compra
);
create index cotacao_compra_fornecedor_cotacao on kavra_mat.cotacao_compra_fornecedor (id_cotacao_compra);

create table kavra_mat.cotacao_compra_material (
  id_cotacao_compra_material    numeric(12) primary key default nextval('kavra_mat.sq_cotacao_compra'),
  id_cotacao_compra_fornecedor  numeric(12) not null references kavra_mat.cotacao_compra_fornecedor,
  codigo_material               numeric(10) not null references kavra_mat.material,
  quantidade                    numeric(15,4),
  quantidade_compra             numeric(15,4),
  valor_unitario                numeric(15,4) default 0 not null,
  vencedor                      varchar(1) default 'N' not null
                                constraint cotacao_compra_material_vencedor_ck check (vencedor in ('S', 'N')),
  justificativa                 varchar(2000)
);
create index cotacao_compra_material_fornecedor on kavra_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material);

-- Payment terms a supplier quoted: a share of the value after some days.
create table kavra_mat.cotacao_compra_pagamento (
  id_cotacao_compra_fornecedor  numeric(12) not null references kavra_mat.cotacao_compra_fornecedor,
  codigo_forma_pagamento        numeric(4) not null references kavra_mat.forma_pagamento,
  dias                          numeric(4) not null,
  percentual                    numeric(7,4) not null,
  primary key (id_cotacao_compra_fornecedor, codigo_forma_pagamento, dias)
);

-- Payment terms agreed for a process and supplier: a share on a date, or a
-- share in a form of payment without date.
create table kavra_mat.pagamento_compra (
  ano_processo            numeric(4) not null,
  numero_processo         numeric(8) not null,
  codigo_fornecedor       numeric(10) not null,
  codigo_forma_pagamento  numeric(4) not null references kavra_mat.forma_pagamento,
  data                    date,
  percentual_pagamento    numeric(7,4) not null
);
create index pagamento_compra_processo on kavra_mat.pagamento_compra (ano_processo, numero_processo, codigo_fornecedor);

create schema if not exists pkg_cotacao_compra_pagamento;
create schema if not exists pkg_condicao_pagamento_compra;

-- "30,00% BOLETO BANCÁRIO; 70,00% 15/08/2025": the agreed terms in date order.
create function kavra_mat.concatena_pagamento_compra(p_ano numeric, p_numero numeric, p_fornecedor numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select string_agg(kavra_mat.texto_valor(p.percentual_pagamento) || '% '
                    || coalesce(to_char(p.data, 'DD/MM/YYYY'), f.descricao), '; '
                    order by p.data nulls first, f.descricao)
    from kavra_mat.pagamento_compra p
    join kavra_mat.forma_pagamento f on f.codigo_forma_pagamento = p.codigo_forma_pagamento
   where p.ano_processo = p_ano and p.numero_processo = p_numero and p.codigo_fornecedor = p_fornecedor
$$;

-- The terms a supplier quoted, "50,00% BOLETO BANCÁRIO 30 DIAS; ..."; null
-- when it quoted none.
create function pkg_cotacao_compra_pagamento.concatena_pagamento(p_id_cotacao_compra_fornecedor numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select string_agg(kavra_mat.texto_valor(p.percentual) || '% ' || f.descricao || ' ' || p.dias::text || ' DIAS', '; '
                    order by p.dias, f.descricao)
    from kavra_mat.cotacao_compra_pagamento p
    join kavra_mat.forma_pagamento f on f.codigo_forma_pagamento = p.codigo_forma_pagamento
   where p.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
$$;

create function pkg_condicao_pagamento_compra.concatena_pagamento(p_id_condicao_pagamento_compra numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select descricao from kavra_mat.condicao_pagamento_compra
   where id_condicao_pagamento_compra = p_id_condicao_pagamento_compra
$$;
