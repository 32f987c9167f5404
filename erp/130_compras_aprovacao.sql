-- The approval of purchase orders and of their items. Only these routines
-- decide: the users' role cannot write orders, items' decisions or approval
-- steps. They never wait for a lock: the screen calls them on its only thread,
-- so a busy order is refused at once. Refusals are "ORA-20nnn: text" errors,
-- which the error form shows as the text.

-- Checks shared by both routines. Locks the order and its items (without
-- waiting) and refuses what the user may not decide; returns the priority of
-- the user's tier. p_empresa null skips the company check (items carry none).
create function kavra_mat.verifica_decisao_ordem_compra(p_ano numeric, p_numero numeric, p_usuario text,
                                                        p_flag numeric, p_empresa numeric) returns numeric
  language plpgsql set search_path = pg_catalog, pg_temp as
$$
declare
  v_ordem   text := kavra_mat.texto_ordem(p_ano, p_numero);
  v_empresa kavra_mat.ordem_compra.codigo_empresa%type;
  v_aprovado kavra_mat.ordem_compra.aprovado%type;
  v_enviada kavra_mat.ordem_compra.enviada%type;
  v_workflow kavra_mat.ordem_compra.workflow%type;
  v_alcada  kavra_mat.alcada_aprovacao%rowtype;
  v_valor   numeric;
begin
  if p_flag is null or p_flag not in (0, 1) then
    raise exception using message = format(
      'ORA-20112: Indicador de aprovação inválido: %s (1 aprova, 0 não aprova).', coalesce(p_flag::text, 'nulo'));
  end if;
  -- The name the screen confirmed must be the session's own: another user's
  -- name would borrow his tier.
  if p_usuario is distinct from session_user::text then
    raise exception using message = format(
      'ORA-20109: A aprovação é feita pelo usuário da sessão (%s), não por %s.', session_user, coalesce(p_usuario, 'nulo'));
  end if;

  begin
    select o.codigo_empresa, o.aprovado, o.enviada, o.workflow
      into v_empresa, v_aprovado, v_enviada, v_workflow
      from kavra_mat.ordem_compra o
     where o.ano_ordem_compra = p_ano and o.numero_ordem_compra = p_numero
       for update nowait;
    perform 1 from kavra_mat.item_compra i
     where i.ano_ordem_compra = p_ano and i.numero_ordem_compra = p_numero
       for update nowait;
  exception
    when lock_not_available then
      raise exception using message = format(
        'ORA-20108: A ordem de compra %s está em uso por outro usuário. Tente novamente em instantes.', v_ordem);
  end;

  if v_empresa is null then
    raise exception using message = format('ORA-20101: A ordem de compra %s não existe.', v_ordem);
  end if;
  if p_empresa is not null and v_empresa <> p_empresa then
    raise exception using message = format(
      'ORA-20102: A ordem de compra %s é da empresa %s, não da empresa %s.', v_ordem, v_empresa, p_empresa);
  end if;
  if v_aprovado is not null then
    raise exception using message = format('ORA-20103: A ordem de compra %s já foi %s.', v_ordem,
                                           case v_aprovado when 'S' then 'aprovada' else 'reprovada' end);
  end if;
  if v_enviada = 1 then
    raise exception using message = format('ORA-20104: A ordem de compra %s já foi enviada ao fornecedor.', v_ordem);
  end if;
  if v_workflow is distinct from 1 then
    raise exception using message = format('ORA-20104: A ordem de compra %s não está em aprovação.', v_ordem);
  end if;

  if not exists (select 1 from kavra.usuario_empresa u where u.username = p_usuario and u.codigo_empresa = v_empresa) then
    raise exception using message = format(
      'ORA-20105: O usuário %s não tem permissão na empresa %s.', p_usuario, v_empresa);
  end if;
  select * into v_alcada from kavra_mat.alcada_aprovacao a
   where a.codigo_empresa = v_empresa and a.username = p_usuario;
  if not found then
    raise exception using message = format(
      'ORA-20105: O usuário %s não tem alçada de aprovação na empresa %s.', p_usuario, v_empresa);
  end if;

  -- Measured as the approval list measures it, so that what it shows can be
  -- decided and what it hides cannot.
  v_valor := kavra_mat.valor_previsto_ordem_compra(p_ano, p_numero);
  if v_valor > v_alcada.valor_limite then
    raise exception using message = format(
      'ORA-20106: O valor da ordem de compra %s (%s) excede o limite de aprovação do usuário %s (%s).',
      v_ordem, kavra_mat.texto_valor(v_valor), p_usuario, kavra_mat.texto_valor(v_alcada.valor_limite));
  end if;
  if v_valor < v_alcada.valor_minimo
     and exists (select 1 from kavra_mat.parametro_materiais p
                  where p.codigo_empresa = v_empresa and p.utiliza_alcada_minimo = 1) then
    raise exception using message = format(
      'ORA-20111: O valor da ordem de compra %s (%s) está abaixo do valor mínimo de aprovação do usuário %s (%s).',
      v_ordem, kavra_mat.texto_valor(v_valor), p_usuario, kavra_mat.texto_valor(v_alcada.valor_minimo));
  end if;
  return v_alcada.prioridade;
end
$$;

-- flag 1 signs the order; the company's required number of signatures
-- approves it, and its undecided items with it. flag 0 rejects it.
create function kavra_mat.aprova_ordem_compra(ano numeric, numero numeric, usuario text, flag numeric, empresa numeric)
  returns void
  language plpgsql security definer set search_path = pg_catalog, pg_temp as
$$
declare
  v_ano        numeric := aprova_ordem_compra.ano;
  v_numero     numeric := aprova_ordem_compra.numero;
  v_usuario    text := upper(btrim(aprova_ordem_compra.usuario));
  v_flag       numeric := aprova_ordem_compra.flag;
  v_prioridade numeric;
  v_empresa    numeric;
begin
  v_prioridade := kavra_mat.verifica_decisao_ordem_compra(v_ano, v_numero, v_usuario, v_flag, aprova_ordem_compra.empresa);

  if v_flag = 0 then
    insert into kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, prioridade, situacao, usuario, data)
    values (v_ano, v_numero, v_prioridade, 'N', v_usuario, kavra.sysdate());
    update kavra_mat.ordem_compra o set aprovado = 'N'
     where o.ano_ordem_compra = v_ano and o.numero_ordem_compra = v_numero;
    return;
  end if;

  if exists (select 1 from kavra_mat.assinatura_ordem_compra a
              where a.ano_ordem_compra = v_ano and a.numero_ordem_compra = v_numero and a.usuario = v_usuario) then
    raise exception using message = format(
      'ORA-20107: O usuário %s já assinou a ordem de compra %s.', v_usuario, kavra_mat.texto_ordem(v_ano, v_numero));
  end if;

  insert into kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, prioridade, situacao, usuario, data)
  values (v_ano, v_numero, v_prioridade, 'S', v_usuario, kavra.sysdate());

  select o.codigo_empresa into v_empresa from kavra_mat.ordem_compra o
   where o.ano_ordem_compra = v_ano and o.numero_ordem_compra = v_numero;
  if kavra_mat.assinaturas_contidas(v_ano, v_numero)
     >= coalesce((select p.assinaturas_necessarias from kavra_mat.parametro_materiais p where p.codigo_empresa = v_empresa), 1) then
    update kavra_mat.ordem_compra o set aprovado = 'S'
     where o.ano_ordem_compra = v_ano and o.numero_ordem_compra = v_numero;
    -- Items rejected on the way stay rejected.
    update kavra_mat.item_compra i set aprovado = 1, usuario = v_usuario
     where i.ano_ordem_compra = v_ano and i.numero_ordem_compra = v_numero and i.aprovado is null;
  end if;
end
$$;

-- Approves (flag 1) or rejects (flag 0) a material of an undecided order:
-- every line of that material. Records no approval step.
create function kavra_mat.aprova_item_compra(ano numeric, numero numeric, codigo_material numeric, usuario text, flag numeric)
  returns void
  language plpgsql security definer set search_path = pg_catalog, pg_temp as
$$
declare
  v_ano      numeric := aprova_item_compra.ano;
  v_numero   numeric := aprova_item_compra.numero;
  v_material numeric := aprova_item_compra.codigo_material;
  v_usuario  text := upper(btrim(aprova_item_compra.usuario));
begin
  perform kavra_mat.verifica_decisao_ordem_compra(v_ano, v_numero, v_usuario, aprova_item_compra.flag, null);

  update kavra_mat.item_compra i set aprovado = aprova_item_compra.flag, usuario = v_usuario
   where i.ano_ordem_compra = v_ano and i.numero_ordem_compra = v_numero and i.codigo_material = v_material;
  if not found then
    raise exception using message = format(
      'ORA-20110: O material %s não faz parte da ordem de compra %s.',
      coalesce(v_material::text, 'nulo'), kavra_mat.texto_ordem(v_ano, v_numero));
  end if;
end
$$;
