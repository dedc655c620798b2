// The pieces the planning dialogs build their forms from: a labelled field, text and date
// inputs that hand back their text, a titled group of fields and a select of rows to link to. Laid out by
// dialogs/form/formDialogs.css.
import type { ComponentChildren } from 'preact';

export function Field(props: { label: string; wide?: boolean; children: ComponentChildren }) {
  return (
    <label class={props.wide ? 'plan-field form-wide' : 'plan-field'}>
      {props.label}
      {props.children}
    </label>
  );
}

export function TextInput(props: {
  label: string;
  value: string;
  placeholder?: string;
  onChange: (value: string) => void;
}) {
  return (
    <input
      type="text"
      class="field-control"
      aria-label={props.label}
      placeholder={props.placeholder}
      value={props.value}
      onInput={(event) => props.onChange(event.currentTarget.value)}
    />
  );
}

// A business date, "YYYY-MM-DD", or empty.
export function DateInput(props: { label: string; value: string; onChange: (value: string) => void }) {
  return (
    <input
      type="date"
      class="field-control"
      aria-label={props.label}
      value={props.value}
      onInput={(event) => props.onChange(event.currentTarget.value)}
    />
  );
}

export function Section(props: { title: string; children: ComponentChildren }) {
  return (
    <fieldset class="form-section form-wide">
      <legend>{props.title}</legend>
      <div class="form-grid">{props.children}</div>
    </fieldset>
  );
}


export interface LinkChoice {
  id: number;
  name: string;
}

// A select of rows to link to, led by the choice of none.
export function LinkSelect(props: {
  label: string;
  noneLabel: string;
  value: number | null;
  choices: readonly LinkChoice[];
  onChange: (id: number | null) => void;
}) {
  return (
    <select
      class="field-control"
      aria-label={props.label}
      value={props.value === null ? '' : String(props.value)}
      onChange={(event) => {
        const value = event.currentTarget.value;
        props.onChange(value === '' ? null : Number(value));
      }}
    >
      <option value="">{props.noneLabel}</option>
      {props.choices.map((choice) => (
        <option key={choice.id} value={String(choice.id)}>
          {choice.name}
        </option>
      ))}
    </select>
  );
}
