-- The supplier's database routines: linking families and groups at once, and
-- the analytic account made for a supplier. Refusals are "ORA-20nnn: text"
-- errors, which the error form shows as the text. None commits: the caller
-- does.
create schema if not exists pkg_grupo_fornecedor;
create schema if not exists pkg_parametro_fornecedor;

-- Links the supplier with a family and group; a group of 0 means every group
-- of the family, a family of 0 every family and group. Only active groups are
-- linked, and only pairs the supplier lacks, so a second call adds nothing.
create function pkg_grupo_fornecedor.incluir(p_codigo_familia numeric, p_codigo_fornecedor numeric,
                                             p_codigo_grupo numeric) returns void
  language plpgsql set search_path = pg_catalog, pg_temp as
$$
declare
  v_familia numeric := coalesce(p_codigo_familia, 0);
  v_grupo   numeric := coalesce(p_codigo_grupo, 0);
  v_ativo   numeric;
begin
  if not exists (select 1 from kavra_mat.fornecedor where codigo_fornecedor = p_codigo_fornecedor) then
    raise exception using message = format('ORA-20201: O fornecedor %s não existe.', coalesce(p_codigo_fornecedor::text, 'nulo'));
  end if;
  if v_familia <> 0 and not exists (select 1 from kavra_mat.familia where codigo_familia = v_familia) then
    raise exception using message = format('ORA-20202: A família %s não existe.', v_familia);
  end if;
  if v_familia <> 0 and v_grupo <> 0 then
    select ativo into v_ativo from kavra_mat.grupo where codigo_familia = v_familia and codigo_grupo = v_grupo;
    if not found then
      raise exception using message = format('ORA-20203: O grupo %s da família %s não existe.', v_grupo, v_familia);
    end if;
    if v_ativo <> 1 then
      raise exception using message = format('ORA-20204: O grupo %s da família %s não está ativo.', v_grupo, v_familia);
    end if;
  end if;

  insert into kavra_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia, codigo_grupo)
  select p_codigo_fornecedor, g.codigo_familia, g.codigo_grupo
    from kavra_mat.grupo g
   where g.ativo = 1
     and (v_familia = 0 or g.codigo_familia = v_familia)
     and (v_familia = 0 or v_grupo = 0 or g.codigo_grupo = v_grupo)
  on conflict on constraint mat0148_0005 do nothing;
end
$$;

-- 'S' when the company's chart holds an analytic account made for the
-- supplier (conta_contabil_fornecedor names the supplier), else 'N'.
create function pkg_parametro_fornecedor.existe_conta_contabil_fornec(p_codigo_empresa numeric,
                                                                      p_codigo_fornecedor numeric) returns varchar
  language sql stable set search_path = pg_catalog, pg_temp as
$$
select case when exists (select 1
                           from kavra_fis.conta_contabil_fornecedor cf
                           join kavra_fis.conta_contabil c on c.codigo_conta_contabil = cf.codigo_conta_contabil
                          where cf.codigo_fornecedor = p_codigo_fornecedor
                            and c.codigo_empresa = p_codigo_empresa
                            and not exists (select 1 from kavra_fis.conta_contabil s
                                             where s.codigo_conta_superior = c.codigo_conta_contabil))
            then 'S' else 'N' end::varchar
$$;

-- 'S' when the supplier record is linked to an account, else 'N'. The link
-- is the supplier's own, whatever the company.
create function pkg_parametro_fornecedor.existe_conta_vinculada(p_codigo_empresa numeric,
                                                                p_codigo_fornecedor numeric) returns varchar
  language sql stable set search_path = pg_catalog, pg_temp as
$$
select case when exists (select 1 from kavra_mat.fornecedor
                          where codigo_fornecedor = p_codigo_fornecedor and codigo_conta_contabil is not null)
            then 'S' else 'N' end::varchar
$$;

-- Makes the supplier's analytic account under the synthetic account whose
-- number is p_codigo_conta_sintetica: in the company's chart, or else in the
-- chart of the company it is a branch of (kavra_fis.filial). The new account
-- takes the supplier's name, the synthetic's kind and the next free number and
-- classification of that chart; it becomes an account suppliers may use and
-- the supplier's linked account (replacing the link it had).
create function pkg_parametro_fornecedor.insere_conta_analitica_fornec(p_codigo_empresa numeric,
                                                                       p_codigo_fornecedor numeric,
                                                                       p_codigo_conta_sintetica numeric) returns void
  language plpgsql set search_path = pg_catalog, pg_temp as
$$
declare
  v_nome       kavra_mat.fornecedor.razao_social%type;
  v_sintetica  kavra_fis.conta_contabil%rowtype;
  v_tipo       varchar;
  v_codigo     numeric;
  v_conta      numeric;
  v_sufixo     integer := 0;
  v_class      varchar;
begin
  select razao_social into v_nome from kavra_mat.fornecedor where codigo_fornecedor = p_codigo_fornecedor;
  if not found then
    raise exception using message = format('ORA-20201: O fornecedor %s não existe.', coalesce(p_codigo_fornecedor::text, 'nulo'));
  end if;

  -- The parameters of the company or of the company it is a branch of.
  select p.tipo_classificacao_fornec into v_tipo
    from kavra_fis.parametros p
   where p.criar_conta_analit_fornecedor = 1 and p.utiliza_contas_analiticas = 1
     and (p.codigo_empresa = p_codigo_empresa
          or p.codigo_empresa in (select f.codigo_empresa from kavra_fis.filial f
                                   where f.codigo_empresa_filial = p_codigo_empresa))
   order by (p.codigo_empresa = p_codigo_empresa) desc, p.codigo_empresa
   limit 1;
  if not found then
    raise exception using message = format(
      'ORA-20211: A empresa %s não cria contas analíticas de fornecedor.', coalesce(p_codigo_empresa::text, 'nula'));
  end if;

  select c.* into v_sintetica
    from kavra_fis.conta_contabil c
   where c.conta = p_codigo_conta_sintetica
     and (c.codigo_empresa = p_codigo_empresa
          or c.codigo_empresa in (select f.codigo_empresa from kavra_fis.filial f
                                   where f.codigo_empresa_filial = p_codigo_empresa))
   order by (c.codigo_empresa = p_codigo_empresa) desc, c.codigo_empresa
   limit 1;
  if not found then
    raise exception using message = format('ORA-20212: A conta %s não está cadastrada no plano de contas da empresa %s.',
                                           coalesce(p_codigo_conta_sintetica::text, 'nula'), p_codigo_empresa);
  end if;
  if v_sintetica.ativa <> 1 then
    raise exception using message = format('ORA-20213: A conta %s não está ativa.', v_sintetica.conta);
  end if;
  if not exists (select 1 from kavra_fis.conta_contabil where codigo_conta_superior = v_sintetica.codigo_conta_contabil) then
    raise exception using message = format('ORA-20214: A conta %s não é sintética.', v_sintetica.conta);
  end if;
  if v_tipo is not null and v_sintetica.tipo_classificacao <> v_tipo then
    raise exception using message = format(
      'ORA-20215: A conta %s não é do tipo de conta parametrizado para as contas analíticas de fornecedor.', v_sintetica.conta);
  end if;
  if pkg_parametro_fornecedor.existe_conta_contabil_fornec(v_sintetica.codigo_empresa, p_codigo_fornecedor) = 'S' then
    raise exception using message = format(
      'ORA-20216: O fornecedor %s já tem conta analítica na empresa %s.', p_codigo_fornecedor, v_sintetica.codigo_empresa);
  end if;

  -- One maker of numbers per chart at a time.
  perform pg_advisory_xact_lock(hashtext('kavra_fis.conta_contabil'), v_sintetica.codigo_empresa::integer);

  select coalesce(max(conta), 0) + 1 into v_conta
    from kavra_fis.conta_contabil where codigo_empresa = v_sintetica.codigo_empresa;
  loop
    v_sufixo := v_sufixo + 1;
    v_class := v_sintetica.classificacao || '.' || lpad(v_sufixo::text, 3, '0');
    exit when not exists (select 1 from kavra_fis.conta_contabil
                           where codigo_empresa = v_sintetica.codigo_empresa and classificacao = v_class);
  end loop;
  v_codigo := nextval('kavra_fis.sq_conta_contabil');

  insert into kavra_fis.conta_contabil
         (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, tipo_classificacao, ativa,
          codigo_conta_superior)
  values (v_codigo, v_sintetica.codigo_empresa, v_conta, v_class,
          substr(upper(coalesce(v_nome, 'FORNECEDOR ' || p_codigo_fornecedor)), 1, 100),
          v_sintetica.tipo_classificacao, 1, v_sintetica.codigo_conta_contabil);
  insert into kavra_fis.conta_contabil_fornecedor (codigo_conta_contabil, codigo_fornecedor)
  values (v_codigo, p_codigo_fornecedor);
  update kavra_mat.fornecedor set codigo_conta_contabil = v_codigo where codigo_fornecedor = p_codigo_fornecedor;
end
$$;
