// The foot of a tool that keeps whole comparisons: the label field, "Save" and the tool's clear
// button, then "Saved Comparisons", each label with a line of what it compares.
import type { ComponentChildren } from 'preact';
import type { SavedScenario } from '../../api/tools';
import { SavedScenarios } from './SavedScenarios';

export function SavedComparisons(props: {
  labelPlaceholder: string;
  label: string;
  onLabel: (label: string) => void;
  onSave: () => void;
  saving: boolean;
  clearLabel: string;
  onClear: () => void;
  list: readonly SavedScenario[];
  detail: (record: SavedScenario) => ComponentChildren;
  onLoad: (record: SavedScenario) => void;
  onRemove: (record: SavedScenario) => Promise<unknown> | void;
}) {
  return (
    <>
      <input
        type="text"
        class="field-control"
        aria-label={props.labelPlaceholder}
        placeholder={props.labelPlaceholder}
        value={props.label}
        onInput={(event) => props.onLabel(event.currentTarget.value)}
      />
      <div class="tool-actions">
        <button
          type="button"
          class="tool-primary"
          disabled={props.saving}
          onClick={props.onSave}
        >
          Save
        </button>
        <button type="button" onClick={props.onClear}>
          {props.clearLabel}
        </button>
      </div>
      <SavedScenarios
        list={props.list}
        heading="Saved Comparisons"
        title={(record) => String(record.label ?? '')}
        detail={props.detail}
        onLoad={props.onLoad}
        onRemove={props.onRemove}
      />
    </>
  );
}
