-- Small registers that the common routines check: order categories and export
-- layouts, each with active and inactive demo rows.

create sequence kavra_ven.sq_categoria_pedido start with 100;

create table kavra_ven.categoria_pedido (
  sequencial_categoria_pedido  numeric(6) primary key,
  descricao                    varchar(60) not null,
  ativa                        numeric(1) default 1 not null
                               constraint categoria_pedido_ativa_ck check (ativa in (0, 1)),
  manifesto_eletronico         numeric(1) default 0 not null
                               constraint categoria_pedido_manifesto_ck check (manifesto_eletronico in (0, 1))
);

insert into kavra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, manifesto_eletronico) values
  (1, 'VENDA NORMAL', 1, 1),
  (2, 'BONIFICAÇÃO', 1, 0),
  (3, 'VENDA PARA ENTREGA FUTURA', 1, 1),
  (4, 'CONSIGNAÇÃO (DESATIVADA)', 0, 0);

create sequence kavra_ven.sq_layout_exp start with 100;

create table kavra_ven.layout_exp (
  id_layout_exp  numeric(6) primary key,
  descricao      varchar(60) not null,
  destino        varchar(2),            -- 'ET' labels, 'AR' files
  ativo          numeric(1) default 1 not null
                 constraint layout_exp_ativo_ck check (ativo in (0, 1))
);

insert into kavra_ven.layout_exp (id_layout_exp, descricao, destino, ativo) values
  (1, 'ETIQUETA PADRÃO 100X50', 'ET', 1),
  (2, 'ETIQUETA CAIXA MASTER', 'ET', 1),
  (3, 'ETIQUETA ANTIGA (DESATIVADA)', 'ET', 0),
  (4, 'ARQUIVO DE EXPEDIÇÃO', 'AR', 1);
