// The two panels of a tool that keeps saved scenarios: the form with its name field, message,
// buttons and saved list, and the result, or the tool's placeholder while there is none.
import type { ComponentChildren } from 'preact';
import { FormActions } from './FormActions';
import { SavedScenarios } from './SavedScenarios';
import type { ScenarioFormParts } from './useScenarioForm';

export function ScenarioPanels(props: {
  form: ScenarioFormParts;
  formTitle: string;
  resultTitle: string;
  // The name field's placeholder; the instalment calculator puts the field first.
  name: { placeholder: string; first?: boolean };
  placeholder: string;
  result: ComponentChildren | null;
  children: ComponentChildren;
}) {
  const { form } = props;
  const name = (
    <input
      type="text"
      class="field-control"
      aria-label={props.name.placeholder}
      placeholder={props.name.placeholder}
      value={form.fields.name}
      onInput={(event) => form.set('name')(event.currentTarget.value)}
    />
  );
  return (
    <div class="tool-layout">
      <section class="tool-form surface">
        <h2>{props.formTitle}</h2>
        {props.name.first && name}
        {props.children}
        {!props.name.first && name}
        <FormActions
          message={form.message}
          saving={form.saving}
          onSave={form.save}
          onClear={form.clear}
        />
        <SavedScenarios list={form.list} onLoad={form.load} onRemove={form.remove} />
      </section>
      <section class="tool-result surface">
        <h2>{props.resultTitle}</h2>
        {props.result ?? <p class="tool-placeholder">{props.placeholder}</p>}
      </section>
    </div>
  );
}
