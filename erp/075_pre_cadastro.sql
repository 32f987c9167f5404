-- Customers pre-registered by the sales force, pending until the registry
-- makes them effective (an entity with the customer role) or cancels them.

create table kavra_fin.regiao_venda (
  sequencial_regiao_venda  numeric(6) primary key,
  nome                     varchar(60) not null
);

create table kavra_ven.tabela_preco (
  sequencial_tabela_preco  numeric(6) primary key,
  numero_tabela            numeric(6) not null,
  descricao                varchar(60)
);

create schema if not exists pkg_entidade;

create sequence kavra_ven.sq_entidade_pre_cadastro start with 1000;

-- SITUACAO: 'P' pending, 'E' effective, 'C' cancelled.
create table kavra_ven.entidade_pre_cadastro (
  id_entidade_pre_cadastro  numeric(10) primary key,
  id_entidade               numeric(10) constraint entidade_pre_cadastro_entidade_fk references kavra_ven.entidade,
  razao_social              varchar(100),
  fantasia                  varchar(100),
  endereco                  varchar(100),
  endereco_numero           varchar(10),
  endereco_complemento      varchar(60),
  endereco_bairro           varchar(60),
  cidade                    varchar(60),
  cep                       varchar(9),
  uf                        varchar(2),
  e_mail                    varchar(100),
  caixa_postal              varchar(10),
  fone                      varchar(20),
  fax                       varchar(20),
  celular                   varchar(20),
  contato                   varchar(150),
  tipo_entidade             varchar(1)
                            constraint entidade_pre_cadastro_tipo_ck check (tipo_entidade in ('J', 'F', 'E')),
  cpf_cnpj                  varchar(20),
  rg_inscricao              varchar(20),
  inscricao_municipal       varchar(20),
  data_efetivacao           timestamp(0),
  data_cadastro             date default current_date,
  data_nascimento           date,
  data_cancelamento         date,
  situacao                  varchar(1) default 'P' not null
                            constraint entidade_pre_cadastro_situacao_ck check (situacao in ('P', 'E', 'C')),
  motivo_cancelamento       varchar(500),
  sugestao_limite_credito   numeric(15,2),
  sequencial_regiao_venda   numeric(6) constraint entidade_pre_cadastro_regiao_fk references kavra_fin.regiao_venda,
  sequencial_tabela_preco   numeric(6) constraint entidade_pre_cadastro_tabela_fk references kavra_ven.tabela_preco,
  usuario_criacao           varchar(128),
  observacao                varchar(500),
  codigo_representante      numeric(10) constraint entidade_pre_cadastro_representante_fk references kavra_fin.representante,
  usuario_criacao_efetiva   varchar(128),
  id_pais                   numeric(6) constraint entidade_pre_cadastro_pais_fk references kavra_fis.pais
);
create index entidade_pre_cadastro_pendentes on kavra_ven.entidade_pre_cadastro (id_entidade_pre_cadastro)
  where situacao = 'P';

-- Makes a pending pre-registration effective: creates its entity (or fills
-- the empty fields of the entity it names), gives the entity the customer
-- role when it has none, and marks the row effective by the session's user.
-- Refuses a row that is not pending. Does not commit: the caller does.
create function pkg_entidade.efetivar_pre_cadastro_cliente(p_id_entidade_pre_cadastro numeric) returns void
  language plpgsql as
$$
declare
  p          kavra_ven.entidade_pre_cadastro%rowtype;
  v_id       numeric;
  v_codigo   numeric;
  v_cliente  numeric;
begin
  select * into p from kavra_ven.entidade_pre_cadastro
   where id_entidade_pre_cadastro = p_id_entidade_pre_cadastro
     for update;
  if not found then
    raise exception using message =
      format('ORA-20101: O pré cadastro %s não existe.', p_id_entidade_pre_cadastro);
  end if;
  if p.situacao <> 'P' then
    raise exception using message =
      format('ORA-20102: O pré cadastro %s não está pendente.', p_id_entidade_pre_cadastro);
  end if;

  if p.id_entidade is null then
    v_id := nextval('kavra_ven.sq_entidade');
    insert into kavra_ven.entidade
           (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, documento_temporario, rg_inscricao,
            inscricao_municipal, nome, fantasia, cep, endereco, numero, complemento_endereco, bairro, cidade,
            uf, id_pais, e_mail, caixa_postal, fone, fax, celular, contato, observacao, aprovacao,
            data_nascimento, data_cadastro, usuario, regime_especial, simples_nacional,
            nao_contribuinte_icms, parte_relacionada, ativa)
    values (v_id, v_id, coalesce(p.tipo_entidade, 'J'),
            case when p.tipo_entidade = 'E' then coalesce(p.cpf_cnpj, v_id::text) else p.cpf_cnpj end,
            0, p.rg_inscricao, p.inscricao_municipal, p.razao_social, p.fantasia, p.cep, p.endereco,
            p.endereco_numero, p.endereco_complemento, p.endereco_bairro, p.cidade, p.uf, p.id_pais, p.e_mail,
            p.caixa_postal, p.fone, p.fax, p.celular, p.contato, p.observacao, 'S', p.data_nascimento,
            kavra.sysdate()::date, user, 0, 0, 0, 0, 1);
  else
    v_id := p.id_entidade;
    update kavra_ven.entidade e
       set rg_inscricao = coalesce(e.rg_inscricao, p.rg_inscricao),
           inscricao_municipal = coalesce(e.inscricao_municipal, p.inscricao_municipal),
           nome = coalesce(e.nome, p.razao_social),
           fantasia = coalesce(e.fantasia, p.fantasia),
           cep = coalesce(e.cep, p.cep),
           endereco = coalesce(e.endereco, p.endereco),
           numero = coalesce(e.numero, p.endereco_numero),
           complemento_endereco = coalesce(e.complemento_endereco, p.endereco_complemento),
           bairro = coalesce(e.bairro, p.endereco_bairro),
           cidade = coalesce(e.cidade, p.cidade),
           uf = coalesce(e.uf, p.uf),
           id_pais = coalesce(e.id_pais, p.id_pais),
           e_mail = coalesce(e.e_mail, p.e_mail),
           caixa_postal = coalesce(e.caixa_postal, p.caixa_postal),
           fone = coalesce(e.fone, p.fone),
           fax = coalesce(e.fax, p.fax),
           celular = coalesce(e.celular, p.celular),
           contato = coalesce(e.contato, p.contato),
           data_nascimento = coalesce(e.data_nascimento, p.data_nascimento)
     where e.id_entidade = v_id;
    if not found then
      raise exception using message =
        format('ORA-20103: A entidade %s do pré cadastro %s não existe.', v_id, p_id_entidade_pre_cadastro);
    end if;
  end if;

  select codigo_entidade into v_codigo from kavra_ven.entidade where id_entidade = v_id;
  select codigo_cliente into v_cliente from kavra_fin.cliente where id_entidade = v_id;
  if v_cliente is null then
    insert into kavra_fin.cliente
           (codigo_cliente, id_entidade, razao_social, nome_fantazia, origem, tipo_troca, tipo_pessoa, cgc,
            inscricao_estadual, cep, endereco, numero, bairro, cidade, uf, caixa_postal, e_mail, fone, fax,
            codigo_cidade, data_cadastro)
    select v_codigo, e.id_entidade, e.nome, e.fantasia, 'C', 'ND', e.tipo_entidade, e.cpf_cnpj,
           e.rg_inscricao, e.cep, e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.caixa_postal, e.e_mail,
           e.fone, e.fax, (select c.id_cidade from kavra_fin.cep cep join kavra_fin.cidade c on c.id_cidade = cep.codigo_cidade
                            where cep.cep = e.cep),
           kavra.sysdate()::date
      from kavra_ven.entidade e
     where e.id_entidade = v_id;
  end if;

  insert into kavra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
  select nextval('kavra_ven.sq_relacionamento_entidade'), v_id, t.id_tipo_entidade
    from kavra_ven.tipo_entidade t
   where t.codigo_tipo_entidade = 1
     and not exists (select 1 from kavra_ven.relacionamento_entidade r
                      where r.id_entidade = v_id and r.id_tipo_entidade = t.id_tipo_entidade);

  update kavra_ven.entidade_pre_cadastro
     set situacao = 'E',
         data_efetivacao = kavra.sysdate(),
         usuario_criacao_efetiva = user,
         id_entidade = v_id
   where id_entidade_pre_cadastro = p_id_entidade_pre_cadastro;
end
$$;
